#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

struct QuestionnaireQuestionVO;

/// The rating of one statement or goal: a slider whose thumb shows once it has been touched, and the box for those
/// who prefer not to answer.
class QuestionnaireSlider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString label MEMBER m_label CONSTANT)
    /// Left, middle and right.
    Q_PROPERTY(QStringList scaleLabels READ scaleLabels CONSTANT)
    Q_PROPERTY(int thumbWidth READ thumbWidth CONSTANT)
    /// From 0 to 1.
    Q_PROPERTY(qreal position READ position NOTIFY selectionChange)
    Q_PROPERTY(bool thumbVisible READ isThumbVisible NOTIFY selectionChange)
    Q_PROPERTY(bool notAnswered READ isNotAnswered NOTIFY selectionChange)

public:
    /// Where the texts under a slider come from: a question group, and three values of its scale.
    struct Labels
    {
        int groupId = 0;
        std::array<int, 3> values{1, 50, 100};
    };

    QuestionnaireSlider(const QuestionnaireQuestionVO &question, const Labels &labels, QObject *parent = nullptr);

    // `x` is a point of a slider that is `width` wide.
    Q_INVOKABLE void tapAt(qreal x, qreal width);
    Q_INVOKABLE void dragTo(qreal x, qreal width);
    Q_INVOKABLE void toggleNotAnswered();

    /// The nearest whole value, `PREFER_NOT_TO_ANSWER`, or none.
    std::optional<int> answer() const;

    QStringList scaleLabels() const { return m_scaleLabels; }
    static constexpr int thumbWidth() { return 32; }
    qreal position() const { return m_position; }
    bool isThumbVisible() const { return m_state == State::Rated; }
    bool isNotAnswered() const { return m_state == State::Declined; }

signals:
    void selectionChange();

private:
    enum class State { Open, Rated, Declined };

    QString m_label;
    QStringList m_scaleLabels;
    double m_minimum;
    double m_maximum;
    qreal m_position = 0;
    State m_state = State::Open;
};
