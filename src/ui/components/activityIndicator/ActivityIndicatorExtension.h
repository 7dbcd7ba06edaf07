#pragma once

#include "base/platform/AppScope.h"
#include "ui/components/activityIndicator/IActivityIndicator.h"

/// The device's native spinner service. A platform that has one hands it in with `AppScope::provide`.
class ActivityIndicatorContext : public IActivityIndicator
{
public:
    static constexpr QLatin1StringView EXTENSION_ID{"com.kovalt.activityindicator"};

    virtual void hideAll() = 0;
};

/// Calls the native spinner service, in points. Where there is none, it shows nothing and answers 0.
namespace ActivityIndicatorExtension {

inline ActivityIndicatorContext *context()
{
    return AppScope::existing<ActivityIndicatorContext>();
}

inline int show(QPoint centre, int style, QRgb color)
{
    return context() ? context()->show(centre, style, color) : 0;
}

inline void hide(int id)
{
    if (context())
        context()->hide(id);
}

inline void hideAll()
{
    if (context())
        context()->hideAll();
}

} // namespace ActivityIndicatorExtension
