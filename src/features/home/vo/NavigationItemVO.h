#pragma once

#include <QList>
#include <QString>

struct PermissionsTemplate;

/// One tile of the launch menu.
struct NavigationItemVO
{
    QString textKey;
    QString styleName;       ///< Also the key of the tile's picture.
    QString appropriateView; ///< Empty for the tile that starts the training.
    bool visible = true;
    bool enabled = true;

    /// The tiles that a user with these permissions sees, in their order.
    static QList<NavigationItemVO> getMenuItems(const PermissionsTemplate &permissions);
};
