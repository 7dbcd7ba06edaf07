/*
 * Walks through folders by row until a picture is chosen, whose path becomes the result. Each
 * change of folder starts a short pause in which taps are ignored.
 */
#include "features/account/view/settings/PicturePickerPopup.h"

#include <QGuiApplication>
#include <QStyleHints>

PicturePickerPopup::PicturePickerPopup()
{
    // A repeating timer would stay active and block taps for good.
    m_settling.setSingleShot(true);
}

void PicturePickerPopup::choose(int row)
{
    if (isSettling())
        return;
    if (m_folder.isFolder(row)) {
        m_folder.enter(row);
        // A row without a path does nothing.
        settle();
    } else if (const QString path = m_folder.path(row); !path.isEmpty()) {
        acceptWith(path);
    }
}

void PicturePickerPopup::up()
{
    if (isSettling() || !m_folder.canGoUp())
        return;
    m_folder.up();
    settle();
}

void PicturePickerPopup::settle()
{
    m_settling.start(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
}
