import QtQuick 2.15
import com.nolva 2.9

// The count of events inserted into the event list since the user last looked: the bell shows it.
// The root window holds it (as `newEventsCounter`), so that it outlives every rebuild of the
// screen, a language change among them. It returns to 0 on the root's `messenger.noMoreNewEvents`,
// when another adapter is selected, and on reset() (a click on the bell).
QtObject {
    id: counter

    property int count: 0
    // The event list whose inserted rows are counted.
    property var eventSource: EventListModel
    // The object whose noMoreNewEvents signal says the user has seen the events.
    property var messenger: null

    function reset() {
        count = 0;
    }

    property list<QtObject> connections: [
        Connections {
            target: counter.eventSource
            ignoreUnknownSignals: true
            function onRowsInserted(parent, first, last) {
                counter.count += last - first + 1;
            }
        },
        Connections {
            target: counter.messenger
            ignoreUnknownSignals: true
            function onNoMoreNewEvents() { counter.reset() }
        },
        Connections {
            target: AdapterListModel
            function onNewAdapterSelected() { counter.reset() }
        }
    ]
}
