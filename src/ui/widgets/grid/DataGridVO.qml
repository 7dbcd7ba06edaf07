import QtQuick

/// One column of a `SimpleGrid`.
QtObject {
    property string dataField
    property string headerText
    property bool visible: true
    /// 0 means 120.
    property real width: 0
    property real headerPaddingLeft: 0
    property real headerPaddingRight: 0
}
