/*
 * Declares the landing screen as an object that QML reads through properties but cannot create
 * itself. The header's values change together under one signal, and the tiles are read again on
 * stringsChanged. Help and tour bubbles are worked out at each call, from where the items are at
 * that moment.
 */
#pragma once

#include "features/home/view/FeedMessagesComponent.h"
#include "features/home/view/HomeHelp.h"
#include "features/home/vo/NavigationItemVO.h"
#include "ui/help/BaseTourOverlay.h"
#include "ui/view/BaseView.h"

/// The landing screen: who is logged in, the launch tiles, and the notifications.
class HomeView : public BaseView, public ITourGuide
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString name MEMBER m_name NOTIFY headerChanged)
    Q_PROPERTY(QString organisation MEMBER m_organisation NOTIFY headerChanged)
    Q_PROPERTY(QVariant userImage MEMBER m_userImage NOTIFY headerChanged)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY stringsChanged)
    Q_PROPERTY(FeedMessagesComponent *feed READ feed CONSTANT)

public:
    explicit HomeView(QObject *parent = nullptr);

    void onViewActivate() override;
    void onViewDeactivate() override;
    void loadData() override;
    /// Also takes the permissions anew; the tiles follow them at no other time.
    void updateStrings() override;

    QList<HelpDataVO> getHelpItems() override;
    QList<HelpDataVO> getFirstTimeLoginHelpItems() override;

    // The order matters: a position in this list is the index that onLaunchMenuItemClick expects.
    QVariantList tiles() const;
    FeedMessagesComponent *feed() { return &m_feed; }

    Q_INVOKABLE void onLaunchMenuItemClick(int index);
    Q_INVOKABLE static void onUserHeaderClick();
    Q_INVOKABLE static void logout();

signals:
    void headerChanged();

private:
    HomeHelp::Anchors helpAnchors() const;

    QString m_name;
    QString m_organisation;
    QVariant m_userImage;
    QList<NavigationItemVO> m_menuItems;
    // Has this view as its parent yet is a member: it is destroyed before the QObject base deletes
    // its children, and so is not deleted twice.
    FeedMessagesComponent m_feed{this};
};
