import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import QQuickItemsCollection 2.9
import "qrc:/qml/Styles"
import "qrc:/qml/ViewSettings"

Item {
    id: root
    width: 400
    height: 300

    RoundedRectangle {
        id: rounded
        width: 40
        height: 20
    }

    TestCase {
        name: "Styles"
        when: windowShown

        function cleanupTestCase() {
            TestBackend.reset()
            AdapterListModel.fetchAll()
        }

        function test_fontsLoad() {
            compare(AppFonts.loaders.length, 10)
            for (var i = 0; i < AppFonts.loaders.length; ++i)
                tryCompare(AppFonts.loaders[i], "status", FontLoader.Ready, 5000,
                           AppFonts.loaders[i].name)
            compare(AppFonts.latoRegular, "Lato")
            compare(AppFonts.latoBlack, "Lato")
        }

        function test_hoveredIsReadOnly() {
            var refused = false
            try {
                rounded.hovered = true
            } catch (error) {
                refused = String(error).indexOf("read-only") >= 0
            }
            verify(refused)
            verify(!rounded.hovered)
        }

        function test_windowSizes_data() {
            return [
                { tag: "osx", os: "osx", width: 960, height: 536, minWidth: 960, minHeight: 536 },
                { tag: "linux", os: "linux", width: 1024, height: 800, minWidth: 800, minHeight: 480 },
                { tag: "windows", os: "windows", width: 1024, height: 800, minWidth: 800, minHeight: 480 }
            ]
        }

        function test_windowSizes(data) {
            var sizes = AppStyle.windowSizesFor(data.os)
            compare(sizes.defaultSize.width, data.width)
            compare(sizes.defaultSize.height, data.height)
            compare(sizes.minimumSize.width, data.minWidth)
            compare(sizes.minimumSize.height, data.minHeight)
        }

        function test_schemesFollowStates() {
            var schemes = [AppStyle.blueScheme, AppStyle.greenScheme, AppStyle.greyScheme,
                           AppStyle.redScheme, AppStyle.grayTextScheme]
            var states = ["static", "pressed", "hovered", "disabled"]
            for (var i = 0; i < schemes.length; ++i)
                for (var j = 0; j < states.length; ++j)
                    verify(schemes[i][states[j]] !== undefined, i + " " + states[j])
            compare(AppStyle.blueScheme["pressed"], AppStyle.bluePressed)
            compare(AppStyle.grayTextScheme["disabled"], AppStyle.greyDisabled)
            compare(AppStyle.popupItemTotalH, 48)
            compare(AppStyle.sidebarManagementIcons.length, 4)
        }

        function test_viewSettings_data() {
            return [
                { tag: "no adapter", subDevice: -1, maintenance: false, twoBay: false },
                { tag: "8tarn", subDevice: EnumTypes.SubDevice_Nolva_8tarn, maintenance: true, twoBay: false },
                { tag: "5tarn", subDevice: EnumTypes.SubDevice_Nolva_5tarn, maintenance: true, twoBay: false },
                { tag: "6tarn", subDevice: EnumTypes.SubDevice_Nolva_6tarn, maintenance: true, twoBay: false },
                { tag: "12tarn", subDevice: EnumTypes.SubDevice_Nolva_12tarn, maintenance: true, twoBay: false },
                { tag: "Wendrel", subDevice: EnumTypes.SubDevice_Nolva_Wendrel, maintenance: false, twoBay: true },
                { tag: "TundroRaidPro", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidPro, maintenance: false, twoBay: true },
                { tag: "Korvel", subDevice: EnumTypes.SubDevice_Nolva_Korvel, maintenance: false, twoBay: true },
                { tag: "TundroRaidShuttle", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidShuttle, maintenance: false, twoBay: true },
                { tag: "Dunmarrow", subDevice: EnumTypes.SubDevice_Nolva_Dunmarrow, maintenance: false, twoBay: true },
                { tag: "DunmarrowDCv2", subDevice: EnumTypes.SubDevice_Nolva_DunmarrowDCv2, maintenance: false, twoBay: true },
                { tag: "DunmarrowDCv2PID0x1101", subDevice: EnumTypes.SubDevice_Nolva_DunmarrowDCv2PID0x1101, maintenance: false, twoBay: true },
                { tag: "undefined", subDevice: 0, maintenance: false, twoBay: false }
            ]
        }

        function test_viewSettings(data) {
            TestBackend.reset()
            if (data.subDevice >= 0)
                TestBackend.setAdapters([TestBackend.adapterXml("SN-" + data.tag, 0, data.subDevice)])
            AdapterListModel.fetchAll()
            compare(AdapterListModel.currentItem === null, data.subDevice < 0)
            compare(ViewSettings.pageArrayMaintenanceTabEnabled, data.maintenance)
            compare(ViewSettings.accessTheFirstArrayByUSBConnectionWarningVisible, data.maintenance)
            compare(ViewSettings.is2tarnDevice, data.twoBay)
        }
    }
}
