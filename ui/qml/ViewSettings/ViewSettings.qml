pragma Singleton
import QtQuick 2.9
import com.nolva 2.9

// Page switches that depend on the kind of the current enclosure; all false without one.
QtObject {
    readonly property var currentAdapter: AdapterListModel.currentItem
    readonly property int subDevice: currentAdapter ? currentAdapter.subDevice : -1

    readonly property bool pageArrayMaintenanceTabEnabled: isBayEnclosure(subDevice)
    readonly property bool accessTheFirstArrayByUSBConnectionWarningVisible: isBayEnclosure(subDevice)
    readonly property bool is2tarnDevice: [EnumTypes.SubDevice_Nolva_Wendrel,
                                           EnumTypes.SubDevice_Nolva_TundroRaidPro,
                                           EnumTypes.SubDevice_Nolva_Korvel,
                                           EnumTypes.SubDevice_Nolva_TundroRaidShuttle,
                                           EnumTypes.SubDevice_Nolva_Dunmarrow,
                                           EnumTypes.SubDevice_Nolva_DunmarrowDCv2,
                                           EnumTypes.SubDevice_Nolva_DunmarrowDCv2PID0x1101]
                                          .indexOf(subDevice) >= 0

    function isBayEnclosure(value) {
        return [EnumTypes.SubDevice_Nolva_8tarn, EnumTypes.SubDevice_Nolva_5tarn,
                EnumTypes.SubDevice_Nolva_6tarn, EnumTypes.SubDevice_Nolva_12tarn].indexOf(value) >= 0
    }
}
