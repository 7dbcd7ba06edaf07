#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// An object that is drawn by a QML file, its skin. It works without one; a `ViewHost` makes the skin when the
/// object is first shown.
class Skinned : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using QObject::QObject;
    ~Skinned() override;

    /// `<Class>Skin.qml` in any of our QML modules, for the class or else for its nearest base that has one.
    static QUrl findSkin(const QMetaObject &type);

    virtual QUrl skinUrl() const { return findSkin(*metaObject()); }
    /// The required property through which the skin is given this object.
    virtual QString skinProperty() const { return QStringLiteral("view"); }

    /// Null while nothing shows this object.
    QQuickItem *skin() const { return m_skin; }
    /// The item of the skin with that `objectName`, or null.
    QQuickItem *findItem(const QString &objectName) const;
    /// Gives the keyboard to that item, if there is one.
    void focusItem(const QString &objectName) const;

    /// The object will come into sight without being shown first, as the details panel and its first page do when a
    /// training is opened or a finger drags them out: a host out of sight makes its skin ahead.
    virtual void setStandingBy(bool standingBy);
    bool isStandingBy() const { return m_standingBy; }

signals:
    void skinChanged();
    void standingByChanged();

protected:
    bool event(QEvent *event) override;

private:
    friend class ViewHost;

    void dropSkins();

    QPointer<QQuickItem> m_skin;
    bool m_standingBy = false;
};
