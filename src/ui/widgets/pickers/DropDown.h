#pragma once

#include "base/platform/Timer.h"

#include <QObject>
#include <QQmlEngine>

/// A button that opens a callout with spinner lists: the base of the combo box and the date chooser.
class DropDown : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(QString label READ label NOTIFY displayChanged)

public:
    bool isOpen() const { return m_isOpen; }
    /// The choice, or the title while there is none.
    virtual QString label() const = 0;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    Q_INVOKABLE void openDropDown();
    Q_INVOKABLE void closeDropDown();

signals:
    void isOpenChanged();
    void displayChanged();
    /// The callout has closed, for whatever reason.
    void close();

protected:
    explicit DropDown(QObject *parent);

    /// Calls `settled` once a tapped row has slid into the band. A close in the meantime does not wait for that.
    void afterSlide(std::function<void()> settled);
    void cancelSlide();

private:
    void finishSlide();

    QString m_title;
    Timer m_slide;
    std::function<void()> m_settled;
    bool m_isOpen = false;
};
