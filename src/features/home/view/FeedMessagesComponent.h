#pragma once

#include "base/util/CallScope.h"
#include "ui/components/activityIndicator/UIActivityIndicator.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickItem>

/// The notifications panel of the home screen.
class FeedMessagesComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QAbstractItemModel *feedMessages READ feedMessages CONSTANT)
    Q_PROPERTY(UIActivityIndicator *busyIndicator READ busyIndicator CONSTANT)
    /// Set by whichever row shows the deleted message.
    Q_PROPERTY(QQuickItem *undoButton MEMBER m_undoButton NOTIFY undoButtonChanged)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)

public:
    explicit FeedMessagesComponent(QObject *parent = nullptr);

    static QAbstractItemModel *feedMessages();
    UIActivityIndicator *busyIndicator() { return &m_busyIndicator; }
    static bool isMobile();

    Q_INVOKABLE static void onEndReached();
    Q_INVOKABLE static void onStartPulled();
    Q_INVOKABLE static void onRowTapped(int row);
    Q_INVOKABLE void onLinkTapped(const QString &text);
    /// The next press or wheel turn anywhere but on `undoButton` removes the message.
    Q_INVOKABLE void onRowSwiped(int row);
    Q_INVOKABLE static void undo();

signals:
    void undoButtonChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOnUndoButton(const QPointerEvent &event) const;

    UIActivityIndicator m_busyIndicator{this};
    QPointer<QQuickItem> m_undoButton;
    CallScope m_linkRequest;
};
