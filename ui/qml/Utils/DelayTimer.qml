import QtQuick 2.9
import com.nolva 2.9

// Calls callback once timeout milliseconds after it was started. The wait is measured on the
// wall clock, so it holds even when the animation-driven timer runs slowly. The start time is
// cleared only when the callback fires: restarting a pending delay does not lengthen it.
Item {
    id: delayTimer

    property int timeout: 0
    property var callback: function() {}
    property alias running: ticker.running
    property bool highPrecisionClockInUse: false

    property var __startTime: null

    function restart() {
        ticker.stop()
        ticker.start()
    }

    visible: false

    Timer {
        id: ticker
        interval: delayTimer.highPrecisionClockInUse ? 1 : 10
        repeat: false
        onRunningChanged: {
            if (running && delayTimer.__startTime === null)
                delayTimer.__startTime = Date.now()
        }
        onTriggered: {
            if (Date.now() - delayTimer.__startTime < delayTimer.timeout) {
                start()
                return
            }
            delayTimer.__startTime = null
            var action = delayTimer.callback
            if (action === undefined || action === null)
                return
            if (typeof action !== "function") {
                LogUI.warn("callback is not a function! " + delayTimer)
                return
            }
            action()
        }
    }
}
