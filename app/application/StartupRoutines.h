#pragma once

// Start-up routine 1: the program's identity; the platform back ends that NOLVA_PLATFORM
// selects (so the HID families enumerate on the selected bus once the device layer is built);
// the settings location and proxy choice (its failure is ignored: Qt's settings defaults then
// apply); the telemetry default settings. In that order: the settings location derives from the
// identity. No routine opens a device: the entry that needs the device layer builds it
// (Bridge::createAdapterWrapper) once its application object exists, as programMain does once
// its copy is the one that runs.
void prepareProcess();

// The clean-up routine, handed to Qt by the last start-up routine: releases the device layer
// (its threads stopped and joined), then deletes the holder's singletons.
void cleanUp();
