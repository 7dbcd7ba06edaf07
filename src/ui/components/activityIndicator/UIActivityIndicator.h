#pragma once

#include "ui/components/activityIndicator/IActivityIndicator.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// A spinner centred on an item and shown above the whole app: the system's where there is one, else a drawn one.
/// A screen keeps one as a member, and its skin hands it the target with a `Binding`.
class UIActivityIndicator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Without one, the spinner is centred on the application.
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool isShown READ isShown NOTIFY isShownChanged)

public:
    /// As a colour: the accent of the scheme in force.
    static constexpr int SCHEME_COLOR = -1;

    explicit UIActivityIndicator(QObject *parent = nullptr);
    ~UIActivityIndicator() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

    /// The caption under the spinner, from the next `show` on.
    const QString &label() const { return m_label; }
    void setLabel(const QString &label) { m_label = label; }

    /// -1 while hidden.
    int id() const { return m_id; }
    bool isShown() const { return m_id > -1; }

    /// Does nothing while the spinner shows or spinners are refused. Every style is shown as the large one.
    void show(int style = UIActivityIndicatorViewStyleWhite, int color = SCHEME_COLOR, int xOffset = 0);
    void hide();

signals:
    void targetChanged();
    void isShownChanged();

private:
    QPointF targetCentre() const;

    std::unique_ptr<IActivityIndicator> m_view;
    QPointer<QQuickItem> m_target;
    QString m_label;
    int m_id = -1;
};
