import QtQuick
import Pavlet.Ui

/// The month and year columns of a date chooser, in the order of the user's language.
Row {
    id: spinner

    required property MobileDateChooser chooser

    layoutDirection: chooser?.isYearFirst ? Qt.RightToLeft : Qt.LeftToRight

    SpinnerList {
        id: months

        objectName: "monthList"
        bandIndex: spinner.chooser?.monthIndex ?? 0
        firstIndex: spinner.chooser?.firstMonthIndex ?? 0
        height: spinner.height
        labels: spinner.chooser?.months ?? []
        lastIndex: spinner.chooser?.lastMonthIndex ?? 0
        width: Math.round(spinner.width * 0.6)

        onSpun: index => spinner.chooser.spinToMonth(index)
        onTapped: index => spinner.chooser.tapMonth(index)
    }

    SpinnerList {
        objectName: "yearList"
        bandIndex: spinner.chooser?.yearIndex ?? 0
        height: spinner.height
        labels: spinner.chooser?.years ?? []
        textAlignment: Text.AlignHCenter
        width: spinner.width - months.width

        onSpun: index => spinner.chooser.spinToYear(index)
        onTapped: index => spinner.chooser.tapYear(index)
    }
}
