.pragma library

// Window-free rules of the status controls: the status bar's hardware flags, the pieces of the
// background-task summary and the update items' state.

// OEM adapter event codes the status bar follows.
var OemTempOptimal = 0;
var OemTempWarn = 1;
var OemTempCritical = 2;
var OemFanOptimal = 3;
var OemFanFailure = 4;
var OemFanAbsent = 5;
var OemPsuAlert = 6;
var OemPsuOptimal = 7;

function emptyFlags() {
    return {
        "adapterTemperatureWarning": false,
        "adapterTemperatureCritical": false,
        "adapterFanError": false,
        "adapterPsuError": false
    };
}

// The flags after an OEM adapter event with `code`; a code that is not about temperature, fans
// or the power supply leaves them as they are. Returns a new object.
function applyOemCode(flags, code) {
    var next = {
        "adapterTemperatureWarning": !!flags.adapterTemperatureWarning,
        "adapterTemperatureCritical": !!flags.adapterTemperatureCritical,
        "adapterFanError": !!flags.adapterFanError,
        "adapterPsuError": !!flags.adapterPsuError
    };
    switch (code) {
    case OemTempWarn:
        next.adapterTemperatureWarning = true;
        break;
    case OemTempCritical:
        next.adapterTemperatureCritical = true;
        break;
    case OemFanFailure:
    case OemFanAbsent:
        next.adapterFanError = true;
        break;
    case OemPsuAlert:
        next.adapterPsuError = true;
        break;
    case OemTempOptimal:
        next.adapterTemperatureWarning = false;
        next.adapterTemperatureCritical = false;
        break;
    case OemFanOptimal:
        next.adapterFanError = false;
        break;
    case OemPsuOptimal:
        next.adapterPsuError = false;
        break;
    default:
        break;
    }
    return next;
}

// "serious" with the critical flag, else "warning" with any other flag, else "ok".
function hardwareState(flags) {
    if (flags.adapterTemperatureCritical)
        return "serious";
    if (flags.adapterTemperatureWarning || flags.adapterFanError || flags.adapterPsuError)
        return "warning";
    return "ok";
}

// The task summary's kinds, in the order they are shown.
var jobKinds = ["ready", "running", "paused", "aborted", "failed"];

// [{kind, count}] for the kinds with a count above 0, in display order. `counts` holds the
// background-task list's status counts; paused and auto-paused tasks count together.
function jobCounts(counts) {
    var values = {
        "ready": counts.readyStatusCount || 0,
        "running": counts.runningStatusCount || 0,
        "paused": (counts.pausedStatusCount || 0) + (counts.autoPausedStatusCount || 0),
        "aborted": counts.abortedStatusCount || 0,
        "failed": counts.failedStatusCount || 0
    };
    var present = [];
    for (var i = 0; i < jobKinds.length; ++i) {
        if (values[jobKinds[i]] > 0)
            present.push({ "kind": jobKinds[i], "count": values[jobKinds[i]] });
    }
    return present;
}

// The summary line: each present kind's text from textFor(kind, count), joined with ", ".
function jobSummary(counts, textFor) {
    return jobCounts(counts).map(function (entry) {
        return textFor(entry.kind, entry.count);
    }).join(", ");
}

// A task row's view state: the first of running, paused, aborted, failed, autoPaused that holds,
// else "done".
function taskState(task) {
    if (task.running)
        return "running";
    if (task.paused)
        return "paused";
    if (task.aborted)
        return "aborted";
    if (task.failed)
        return "failed";
    if (task.autoPaused)
        return "autoPaused";
    return "done";
}

// What a task's left button does in a state: "pause", "restart", "resume" or "" (nothing). A
// failed task's retry button restarts it.
function leftAction(state) {
    switch (state) {
    case "running":
        return "pause";
    case "aborted":
    case "failed":
        return "restart";
    case "paused":
        return "resume";
    default:
        return "";
    }
}

// What a task's right button does in a state: "abort" for a running or paused task, else
// "remove" (aborted, failed, ready and auto-paused tasks).
function rightAction(state) {
    return state === "running" || state === "paused" ? "abort" : "remove";
}

// An update item's state, first matching rule.
function updateItemState(checkingNow, errorWhileChecking, upToDate) {
    if (checkingNow)
        return "checking";
    if (errorWhileChecking)
        return "serverIsUnreachable";
    if (upToDate)
        return "upToDate";
    return "updateAvailable";
}

// The bell badge's text for a count of new events.
function badgeText(count) {
    return count > 99 ? "99+" : String(count);
}
