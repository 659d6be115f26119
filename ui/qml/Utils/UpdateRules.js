.pragma library
.import com.nolva 2.9 as Nolva

// Rules of the update and firmware dialogs.

// The line under a firmware file's name: the version in `selectedTemplate` ("<b>%1</b>
// selected") when the file is valid for the adapter, `invalidText` in bold when a file is set but
// invalid, else `noneText`. `escapedVersion` is already safe for rich text.
function selectionText(path, valid, escapedVersion, selectedTemplate, invalidText, noneText) {
    if (valid)
        return selectedTemplate.arg(escapedVersion)
    if (path !== undefined && path !== null && String(path) !== "")
        return "<b>%1</b>".arg(invalidText)
    return noneText
}

// Starts the upload of the firmware at `path` through `helper` (the update checker): without a
// path, or when the upload does not start, the dialog just closes; otherwise `show` opens the
// upload-progress wizard with the checker's uploader in the wizard slot, which replaces the
// dialog. Returns whether the upload started.
function startUpload(dialog, path, helper, show, progressUrl) {
    if (path === undefined || path === null || String(path) === "" || !helper) {
        dialog.closeWizard()
        return false
    }
    if (!helper.uploadRAIDFirmware(String(path))) {
        Nolva.LogUI.warn("the firmware upload did not start")
        dialog.closeWizard()
        return false
    }
    show(progressUrl, { "uploader": helper.preparedRAIDFirmwareUploader })
    return true
}

// The upload-progress text: the percentage until finished, then the error or the instructions
// with the file manager's and the cable's names.
function uploadText(finished, hasError, percentage, texts, fileManager, cable) {
    if (!finished)
        return texts.updating.arg(percentage)
    if (hasError)
        return texts.error
    return texts.done.arg(fileManager).arg(cable)
}
