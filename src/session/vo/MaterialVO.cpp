#include "session/vo/MaterialVO.h"

const Properties &MaterialVO::properties() const
{
    static const Properties table{
        {"comment", &MaterialVO::comment},
        {"description", &MaterialVO::description},
        {"downloadItem", &MaterialVO::downloadItem},
        {"largeDownload", &MaterialVO::largeDownload},
        {"linkURL", &MaterialVO::linkURL},
        {"materialType", &MaterialVO::materialType},
        {"notDownloadItemSetting1", &MaterialVO::notDownloadItemSetting1},
        {"notDownloadItemSetting2", &MaterialVO::notDownloadItemSetting2},
        {"notDownloadItemSetting3", &MaterialVO::notDownloadItemSetting3},
        {"notDownloadItemType", &MaterialVO::notDownloadItemType},
        {"roleType", &MaterialVO::roleType},
        {"saveFileName", &MaterialVO::saveFileName},
        {"thumbNailURL", &MaterialVO::thumbNailURL},
        {"title", &MaterialVO::title},
    };
    return table;
}
