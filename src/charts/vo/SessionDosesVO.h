#pragma once

#include "charts/vo/DosesVO.h"
#include "charts/vo/SessionsVO.h"
#include "session/vo/ViewVO.h"

#include <array>

/// The position of an exercise within a day.
struct GameOrderVO
{
    int order = 0;
    int gameId = 0;
};

/// The data of the session-day page.
class SessionDosesVO : public CountingViewVO
{
    Q_OBJECT

public:
    static constexpr int ALL_DATA_ELEMENTS_NUM = 1;
    /// By an exercise's position in the day.
    static constexpr std::array<QRgb, 14> GAMES_COLORS{0x84597C, 0x564C93, 0x79B8A8, 0x4489D6, 0x607D8B,
                                                       0x3E271E, 0x795548, 0x3F51B5, 0x3B4374, 0x2096F3,
                                                       0x01BCD4, 0x683AB7, 0x9C26B0, 0xD1A042};

    explicit SessionDosesVO(QObject *parent = nullptr);

    const QList<SessionsVO> &sessionGraphData() const { return m_sessionGraphData; }
    /// Gives each exercise its colour, and each trial its exercise's id and colour and its number, before it announces
    /// the day.
    void setSessionGraphData(const QList<SessionsVO> &exercises);
    /// Every trial of the day, exercise by exercise, as `SessionChart` takes them.
    QList<SessionVO> allTrials() const;

    const QList<DosesVO> &doseGraphData() const { return m_doseGraphData; }
    void setDoseGraphData(const QList<DosesVO> &doses);
    const QList<GameOrderVO> &gamesOrderList() const { return m_gamesOrderList; }
    void setGamesOrderList(const QList<GameOrderVO> &orders);
    void updateGamesOrderList() { setGamesOrderList(m_gamesOrderList); }

    void reset() override;

private:
    void applyGamesOrder();

    QList<SessionsVO> m_sessionGraphData;
    QList<DosesVO> m_doseGraphData;
    QList<GameOrderVO> m_gamesOrderList;
};
