#pragma once

#include "ui/help/HelpDataVO.h"

#include <QList>

/// Something on screen that can explain itself.
class IHelper
{
public:
    /// One bubble for each page of the help overlay.
    virtual QList<HelpDataVO> getHelpItems() = 0;

protected:
    ~IHelper() = default;
};

/// The screen over which the first-login tour runs.
class ITourGuide
{
public:
    /// The tour covers the whole application, so these bubbles are in its coordinates.
    virtual QList<HelpDataVO> getFirstTimeLoginHelpItems() = 0;

protected:
    ~ITourGuide() = default;
};
