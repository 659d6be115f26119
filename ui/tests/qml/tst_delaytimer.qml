import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Utils"
import NolvaTest 1.0
import "harness/UiLog.js" as UiLog

Item {
    id: root

    property var firedAt: []

    Component {
        id: timerComponent
        DelayTimer {
            timeout: 300
            callback: function() { root.firedAt.push(Date.now()) }
        }
    }

    TestCase {
        id: testCase
        name: "DelayTimer"

        function init() {
            root.firedAt = []
        }

        function make(properties) {
            var timer = createTemporaryObject(timerComponent, root, properties === undefined ? {} : properties)
            verify(timer !== null)
            return timer
        }

        function test_firesOnceAfterTheTimeout() {
            var timer = make()
            var started = Date.now()
            timer.restart()
            verify(timer.running)
            tryVerify(function() { return root.firedAt.length === 1 }, 2000)
            verify(root.firedAt[0] - started >= 300)
            verify(!timer.running)
            wait(100)
            compare(root.firedAt.length, 1)
        }

        function test_restartWhilePendingKeepsTheFirstStart() {
            var timer = make()
            var started = Date.now()
            timer.restart()
            wait(150)
            timer.restart()
            tryVerify(function() { return root.firedAt.length === 1 }, 2000)
            var elapsed = root.firedAt[0] - started
            verify(elapsed >= 300, elapsed)
            verify(elapsed < 150 + 300, elapsed)
        }

        function test_restartAfterFiringStartsANewDelay() {
            var timer = make()
            timer.restart()
            tryVerify(function() { return root.firedAt.length === 1 }, 2000)
            var restarted = Date.now()
            timer.restart()
            tryVerify(function() { return root.firedAt.length === 2 }, 2000)
            verify(root.firedAt[1] - restarted >= 300)
        }

        function test_highPrecisionTicks() {
            var timer = make({ highPrecisionClockInUse: true, timeout: 50 })
            timer.restart()
            tryVerify(function() { return root.firedAt.length === 1 }, 2000)
        }

        function test_nonFunctionCallbackWarns() {
            var timer = make({ timeout: 20 })
            timer.callback = 42
            TestLog.clear()
            timer.restart()
            tryVerify(function() { return !timer.running }, 2000)
            UiLog.expect(testCase, TestLog, "warning", /^callback is not a function! DelayTimer/)
            compare(root.firedAt.length, 0)
        }

        function test_emptyCallbackIsSkipped_data() {
            return [ { tag: "null", value: null }, { tag: "undefined", value: undefined } ]
        }

        function test_emptyCallbackIsSkipped(data) {
            var timer = make({ timeout: 20 })
            timer.callback = data.value
            timer.restart()
            tryVerify(function() { return !timer.running }, 2000)
            compare(root.firedAt.length, 0)
        }
    }
}
