#pragma once

// The QML surface of the program: start-up routines 3 to 13, each registering its rows in a
// fixed order under version 2.9 of "com.nolva" (the telemetry manager under "Telemetry", the
// painted rectangle under "QQuickItemsCollection"). A failing registration is not reported.
// Holder singletons answer the current value of their process-wide pointer: nothing before
// "App" has been read.

constexpr const char *QmlModule = "com.nolva";
constexpr int QmlMajor = 2;
constexpr int QmlMinor = 9;

void registerApplicationSingleton(); // 3
void registerListModels();           // 4
void registerRecordsAndSettings();   // 5
void registerProxyModels();          // 6
void registerCommands();             // 7
void registerConditions();           // 8
void registerTelemetry();            // 9
void registerLaunchers();            // 10
void registerServices();             // 11
void registerHelpers();              // 12
void registerPaintedItems();         // 13
