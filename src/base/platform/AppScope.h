#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class Clock;
struct AppSettings;
struct Platform;

/// Owns every singleton. `main` and each test create one; nothing outlives it, so no state passes between tests.
/// Singletons are destroyed in the reverse order of their creation.
class AppScope
{
    Q_DISABLE_COPY_MOVE(AppScope)

public:
    /// Takes the outside world: the settings, the device and the time.
    AppScope(AppSettings settings, Platform platform, std::unique_ptr<Clock> clock);
    ~AppScope();

    /// The scope's one `T`, created on first use.
    template <typename T>
    static T *get()
    {
        if (!s_instance<T>) {
            if constexpr (requires { new T; })
                adopt(new T);
            else
                qFatal("%s was not handed to the scope", Q_FUNC_INFO);
        }
        return s_instance<T>;
    }

    /// Hands in the implementation of an interface that `T::instance()` cannot create by itself.
    template <typename T>
    static void provide(std::unique_ptr<T> instance)
    {
        Q_ASSERT(!s_instance<T>);
        adopt(instance.release());
    }

    /// The scope's `T` if it is alive; for destructors, which must not bring a singleton back.
    template <typename T>
    static T *existing()
    {
        return s_instance<T>;
    }

private:
    template <typename T>
    static void adopt(T *instance)
    {
        s_instance<T> = instance;
        addDestructor([instance] {
            delete instance;
            s_instance<T> = nullptr;
        });
    }

    static void addDestructor(std::function<void()> destructor);

    template <typename T>
    static inline T *s_instance = nullptr;

    std::vector<std::function<void()>> m_destructors;
};

/// Gives `T::instance()`. Make `T`'s constructor private and `AppScope` its friend, and a second one cannot be built.
template <typename T>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): a singleton that is an aggregate builds its base itself
class Singleton
{
public:
    static T *instance() { return AppScope::get<T>(); }
};
