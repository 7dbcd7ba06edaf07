import QtQuick
import QtQuick.Layouts
import Pavlet.Questionnaire
import Pavlet.Ui

/// The root of a question's skin: the question, and below it the children, which scroll when they do not fit.
Item {
    id: frame

    required property BaseQuizesComponent question
    default property alias content: contentGroup.data

    // Room below the answers, so that the scroller's clip, which a screen scaled by a fraction rounds to whole
    // pixels, cannot take the bottom line of a box that ends the content.
    implicitHeight: scroller.y + contentGroup.implicitHeight + Theme.space4

    data: [
        Column {
            id: heading

            spacing: Theme.space4
            width: contentGroup.width
            x: contentGroup.x

            Label {
                objectName: "questionnaireLabel"
                text: frame.question.groupLabel
                visible: text !== ""
                width: parent.width
                wrapMode: Text.Wrap
            }

            Label {
                objectName: "questionLabel"
                maximumLineCount: 6
                styleName: "title fontSize22"
                text: frame.question.questionText
                width: parent.width
                wrapMode: Text.Wrap
            }
        },
        Scroller {
            id: scroller

            objectName: "answerScroller"
            height: frame.height - y
            width: frame.width
            y: heading.height + Theme.space16

            ColumnLayout {
                id: contentGroup

                spacing: Theme.space8
                width: frame.width - 2 * x
                x: Theme.dialogPadding
            }
        }
    ]
}
