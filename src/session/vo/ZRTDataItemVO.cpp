#include "session/vo/ZRTDataItemVO.h"

const Properties &GameScoreVO::properties() const
{
    static const Properties table{
        {"gameId", &GameScoreVO::gameId},
        {"score", &GameScoreVO::score},
        {"enabled", &GameScoreVO::enabled},
        {"day", &GameScoreVO::day},
        {"scorePercent", &GameScoreVO::scorePercent},
        {"percent", &GameScoreVO::percent},
    };
    return table;
}

const Properties &ZRTDataItemVO::properties() const
{
    static const Properties table{
        {"day", &ZRTDataItemVO::day},       {"hasMath", &ZRTDataItemVO::hasMath},
        {"scores", &ZRTDataItemVO::scores}, {"scoringVersion", &ZRTDataItemVO::scoringVersion},
        {"done", &ZRTDataItemVO::done},
    };
    return table;
}
