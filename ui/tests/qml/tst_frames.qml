import QtQuick 2.15
import QtTest 1.2
import NolvaTest 1.0

// The tests' frame wait: a frame is asked for and waited for on the test's thread.
Item {
    id: root
    width: 200
    height: 200

    Rectangle {
        id: still
        width: 40
        height: 40
        color: "steelblue"
    }

    Rectangle {
        id: spinner
        x: 100
        width: 40
        height: 40
        color: "tomato"
        RotationAnimation on rotation {
            running: false
            id: spin
            from: 0
            to: 360
            duration: 400
            loops: Animation.Infinite
        }
    }

    Component {
        id: loose
        Item {}
    }

    TestCase {
        name: "Frames"
        when: windowShown

        function test_aStillWindowDrawsOnRequest() {
            // Nothing changes: the wait asks for the frame it waits for.
            for (var i = 0; i < 5; ++i)
                verify(Frames.waitFor(still, 2000), "frame " + i)
        }

        function test_framesSwappedWhileWaitsEnd() {
            // Frames keep being swapped on the render thread as each wait ends.
            spin.running = true
            for (var i = 0; i < 200; ++i)
                verify(Frames.waitFor(spinner, 2000), "frame " + i)
            spin.running = false
        }

        function test_anItemInNoWindow() {
            var item = loose.createObject(null)
            verify(!Frames.waitFor(item, 100))
            verify(!Frames.waitFor(null, 100))
            item.destroy()
        }
    }
}
