#pragma once

#include "base/platform/AppScope.h"
#include "ui/view/BaseView.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

/// How the navigator treats a screen.
struct ViewOptions
{
    /// Gives the record that the screen is handed whenever it is navigated to.
    std::function<ViewVO *()> data{};
    /// The screen is destroyed when it leaves the stack. Any other is kept for the run, across logouts too.
    bool rebuilt = false;
};

/// The class of each screen name.
class ViewRegistry : public Singleton<ViewRegistry>
{
public:
    struct Row
    {
        std::function<std::unique_ptr<BaseView>()> create;
        ViewOptions options;
    };

    template <typename View>
    static void add(const QString &name, ViewOptions options = {})
    {
        instance()->m_rows.insert(name, {[] { return std::make_unique<View>(); }, std::move(options)});
    }

    /// The names that have a class of their own.
    QStringList registeredNames() const { return m_rows.keys(); }

    /// A name that no class is registered for gets an empty screen.
    Row row(const QString &name) const;

private:
    friend class AppScope;
    ViewRegistry() = default;

    QHash<QString, Row> m_rows;
};
