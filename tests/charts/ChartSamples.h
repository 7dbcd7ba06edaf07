#pragma once

#include "charts/geometry/ChartScene.h"
#include "charts/vo/SessionVO.h"

#include <QStringList>

/// Trials of one exercise, `step` seconds apart, the first of them `start` seconds after ten o'clock.
inline QList<SessionVO> trialsOf(int gameId, int count, int start = 0, int step = 20, double level = 3)
{
    QList<SessionVO> trials(count);
    for (int i = 0; i < count; ++i) {
        trials[i].dateTime = QDateTime({2017, 3, 5}, {10, 0}).addSecs(start + i * step);
        trials[i].trialLevel = level;
        trials[i].gameId = gameId;
        trials[i].color = QRgb(gameId);
        trials[i].orderInDose = i + 1;
    }
    return trials;
}

/// The texts, separated by blanks.
inline QString textOf(const QList<ChartLabel> &labels)
{
    QStringList texts;
    for (const ChartLabel &label : labels)
        texts.append(label.text);
    return texts.join(' ');
}
