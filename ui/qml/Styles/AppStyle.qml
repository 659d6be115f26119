pragma Singleton
import QtQuick 2.9

// Colours, sizes, window sizes and icon addresses of the whole interface.
QtObject {
    // Colours
    readonly property color sidebarTextColor: "#666666"
    readonly property color headerTextColor: "#666666"
    readonly property color highlightedLinkBlue: "#00B7FF"
    readonly property color blueRegular: "#00a1dd"
    readonly property color bluePressed: "#0063A7"
    readonly property color blueHovered: "#6EC4E7"
    readonly property color blueDisabled: "#80d0ee"
    readonly property color greenRegular: "#88CC00"
    readonly property color greenPressed: "#70B000"
    readonly property color greenHovered: "#93D118"
    readonly property color greenDisabled: "#C4E77A"
    readonly property color greenDarkSpecial: "#006060"
    readonly property color greyRegular: "#999999"
    readonly property color greyPressed: "#666666"
    readonly property color greyHovered: "#BBBBBB"
    readonly property color greyDisabled: "#CCCCCC"
    readonly property color black: "#000000"
    readonly property color white: "#FFFFFF"
    readonly property color grey13: "#222222"
    readonly property color grey30: "#4C4C4C"
    readonly property color grey40: "#666666"
    readonly property color grey60: "#999999"
    readonly property color grey70: "#B3B3B3"
    readonly property color grey76blue: "#ADB3C1"
    readonly property color grey86: "#DDDDDD"
    readonly property color grey90: "#E6E6E6"
    readonly property color grey93: "#EEEEEE"
    readonly property color grey95: "#F1F1F1"
    readonly property color yellowRegular: "#FFBB22"
    readonly property color yellowRegularBright: "#FFDE7E"
    readonly property color orangeRegular: "#E69138"
    readonly property color redRegular: "#EE4444"
    readonly property color redPressed: "#A63030"
    readonly property color redHovered: "#FF8080"
    readonly property color redDisabled: "#F6A2A1"
    readonly property color redHighlightError: "#E63E30"

    // Colour schemes, indexed by a control's state name.
    readonly property var blueScheme: ({ "static": blueRegular, "pressed": bluePressed,
                                          "hovered": blueHovered, "disabled": blueDisabled })
    readonly property var greenScheme: ({ "static": greenRegular, "pressed": greenPressed,
                                           "hovered": greenHovered, "disabled": greenDisabled })
    readonly property var greyScheme: ({ "static": greyRegular, "pressed": greyPressed,
                                          "hovered": greyHovered, "disabled": greyDisabled })
    readonly property var redScheme: ({ "static": redRegular, "pressed": redPressed,
                                         "hovered": redHovered, "disabled": redDisabled })
    readonly property var grayTextScheme: ({ "static": grey13, "pressed": grey13,
                                              "hovered": grey13, "disabled": greyDisabled })

    // Font sizes (pixels)
    readonly property int extraLargeFontSize: 32
    readonly property int largeFontSize: 20
    readonly property int regularFontSize: 16
    readonly property int smallFontSize: 14
    readonly property int smallerThanSmallFontSize: 12
    readonly property int lineHeight: 32

    // Layout sizes
    readonly property int screenHeaderHeight: 70
    readonly property int screenStatusBarHeight: 40
    readonly property int modalWizardDefaultWidth: 500
    // The widest body a details dialog grows to for long values.
    readonly property int detailsDialogMaximumBodyWidth: 800
    readonly property int modalWizardDefaultHMargins: 25
    readonly property int modalWizardDefaultTopMargin: 25
    readonly property int modalWizardDefaultBottomMargin: 40
    readonly property int modalWizardMinimumTopMargin: 10
    readonly property int modalWizardMinimumBottomMargin: 10
    readonly property int modalWizardHeaderHeight: 70
    readonly property int modalWizardFooterHeight: 70
    readonly property int popupItemWidth: 190
    readonly property int popupItemHeight: 40
    readonly property int popupItemSpacing: 8
    readonly property int popupItemTotalH: popupItemHeight + popupItemSpacing
    readonly property int popupGlowWidth: 6

    // Window sizes
    readonly property size xgaSize: Qt.size(1024, 800)
    readonly property size vgaSize: Qt.size(800, 480)
    readonly property size macSize: Qt.size(960, 640 - 64 - 40)

    // The default and minimum window sizes on the platform named os (as Qt.platform.os).
    function windowSizesFor(os) {
        var mac = os === "osx"
        return { "defaultSize": mac ? macSize : xgaSize, "minimumSize": mac ? macSize : vgaSize }
    }
    readonly property var windowSizes: windowSizesFor(Qt.platform.os)
    readonly property int applicationWindowDefaultWidth: windowSizes.defaultSize.width
    readonly property int applicationWindowDefaultHeight: windowSizes.defaultSize.height
    readonly property int applicationWindowMinimumWidth: windowSizes.minimumSize.width
    readonly property int applicationWindowMinimumHeight: windowSizes.minimumSize.height

    readonly property url userManualUrl: "https://www.example.com/nolva-raid-manager/user-manual"
    // The maker's product-registration page.
    readonly property url productRegistrationUrl: "https://www.example.com/nolva-raid-manager/register"
    // The maker's online support page for the program (the main screen's help button).
    readonly property url supportPageUrl: "https://www.example.com/nolva-raid-manager/support"
    // The online manual sections on the power-saving mode: the five- to twelve-disk models, the
    // Korvel and Dunmarrow models, the Wendrel model.
    readonly property url lowPowerManualBayUrl: "https://www.example.com/nolva-raid-manager/user-manual/low-power-bay"
    readonly property url lowPowerManualKorvelUrl: "https://www.example.com/nolva-raid-manager/user-manual/low-power-korvel"
    readonly property url lowPowerManualWendrelUrl: "https://www.example.com/nolva-raid-manager/user-manual/low-power-wendrel"

    // Icons
    readonly property string iconFolder: "qrc:///resources/icons/"
    readonly property url arraySimpleIcon: iconFolder + "Array_simple.svg"
    readonly property url arrayWSpareIcon: iconFolder + "Array_w_spare.svg"
    readonly property url calendarIcon: iconFolder + "Calendar.svg"
    readonly property url checkBoxIcon: iconFolder + "check.svg"
    readonly property url closeIcon: iconFolder + "Close.svg"
    readonly property url disableSoundIcon: iconFolder + "disable_sound.svg"
    readonly property url downBlackIcon: iconFolder + "down_black.svg"
    readonly property url downBlueIcon: iconFolder + "down_blue.svg"
    readonly property url driveIcon: iconFolder + "Drive.svg"
    readonly property url driveSpareIcon: iconFolder + "Drive_spare.png"
    readonly property url editIcon: iconFolder + "Edit.svg"
    readonly property url editDisabledIcon: iconFolder + "EditDisabled.svg"
    readonly property url emailIcon: iconFolder + "Email.svg"
    readonly property url hamburgerIcon: iconFolder + "Hamburger_menu.svg"
    readonly property url helpIcon: iconFolder + "Help.svg"
    readonly property url identifyIcon: iconFolder + "Identify.svg"
    readonly property url infoIcon: iconFolder + "Info.svg"
    readonly property url infoWhiteIcon: iconFolder + "Info_White.svg"
    readonly property url jobCancelIcon: iconFolder + "job_cancel.svg"
    readonly property url jobDoneIcon: iconFolder + "job_done.svg"
    readonly property url jobPauseIcon: iconFolder + "job_pause.svg"
    readonly property url jobPlayIcon: iconFolder + "job_play.svg"
    readonly property url jobRetryIcon: iconFolder + "job_retry.svg"
    readonly property url loadingIcon: iconFolder + "preloader.gif"
    readonly property url logOffIcon: iconFolder + "Log_off.svg"
    readonly property url noDeviceIcon: iconFolder + "No_device.svg"
    readonly property url lowPowerDeviceIcon: iconFolder + "LowPowerDevice.svg"
    readonly property url deviceEncryptedIcon: iconFolder + "DeviceEncrypted.svg"
    readonly property url notifErrorIcon: iconFolder + "Notif_error.svg"
    readonly property url notifErrorWhiteIcon: iconFolder + "Notif_error_White.svg"
    readonly property url notificationIcon: iconFolder + "Notifications.svg"
    readonly property url notifWarningBlackIcon: iconFolder + "Notif_warning_black.svg"
    readonly property url notifWarningIcon: iconFolder + "Notif_warning.svg"
    readonly property url notifWarningWhiteIcon: iconFolder + "Notif_warning_White.svg"
    readonly property url okIcon: iconFolder + "OK.svg"
    readonly property url rescanIcon: iconFolder + "Rescan.svg"
    readonly property url rightGreyIcon: iconFolder + "right_grey.svg"
    readonly property url shutdownIcon: iconFolder + "shutdown.svg"
    readonly property url sidebarArrow: iconFolder + "sidebar_arrow_15x15.png"
    readonly property url sidebarOverviewIcon: iconFolder + "SidebarOverview.svg"
    readonly property url sidebarSettingsIcon: iconFolder + "Settings.svg"
    readonly property url sidebarApplicationSettingsIcon: iconFolder + "SidebarApplicationSettings.svg"
    readonly property url sidebarNotificationsIcon: iconFolder + "SidebarNotifications.svg"
    readonly property url sidebarUpdatesIcon: iconFolder + "Updates.svg"
    readonly property url spareIcon: iconFolder + "Spare.svg"
    readonly property url upBlackIcon: iconFolder + "up_black.svg"
    readonly property url updatesIcon: iconFolder + "Updates.svg"
    readonly property var sidebarManagementIcons: [sidebarSettingsIcon, sidebarApplicationSettingsIcon,
                                                   sidebarNotificationsIcon, sidebarUpdatesIcon]
}
