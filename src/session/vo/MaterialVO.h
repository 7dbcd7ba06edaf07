#pragma once

#include "base/reflections/BaseVO.h"
#include "base/reflections/Ecma.h"

/// An item of a user's material. The app keeps these and shows none.
struct MaterialVO : BaseVO
{
    QString comment;
    QString description;
    bool downloadItem = false;
    bool largeDownload = false;
    QString linkURL;
    double materialType = Ecma::NaN;
    QString notDownloadItemSetting1;
    QString notDownloadItemSetting2;
    QString notDownloadItemSetting3;
    QString notDownloadItemType;
    QString roleType;
    QString saveFileName;
    QString thumbNailURL;
    QString title;

    const Properties &properties() const override;
};
