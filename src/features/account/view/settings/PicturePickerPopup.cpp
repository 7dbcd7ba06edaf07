#include "features/account/view/settings/PicturePickerPopup.h"

void PicturePickerPopup::choose(int row)
{
    if (m_folder.isFolder(row))
        m_folder.enter(row);
    else if (const QString path = m_folder.path(row); !path.isEmpty())
        acceptWith(path);
}
