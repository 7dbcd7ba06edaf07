#pragma once

#include <QGuiApplication>

#include <functional>

/// Logs an error that nothing has caught, and goes on. The user never sees it.
class GuardedApplication : public QGuiApplication
{
public:
    using QGuiApplication::QGuiApplication;

    /// What `deliver` returns; false when it throws.
    static bool guard(const std::function<bool()> &deliver);

    bool notify(QObject *receiver, QEvent *event) override;
};
