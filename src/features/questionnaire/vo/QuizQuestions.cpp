/*
 * Fills a multiple-choice question from its raw row and checks the trainee's choice. Chosen and
 * correct options are compared by zero-based position, so the options have to stay in the order in
 * which they were read.
 */
#include "features/questionnaire/vo/QuizQuestions.h"

namespace {

/// An answer names its options by their positions, so even an empty one keeps its place.
QList<OptionVO> readOptions(const Value &raw)
{
    QList<OptionVO> options;
    for (const Value &text : raw["options"].elements())
        options.append({text.toString()});
    return options;
}

} // namespace

QList<int> OptionsQuestionVO::chosenIndexes() const
{
    QList<int> indexes;
    for (int index = 0; index < options.size(); ++index) {
        if (options[index].isChosen())
            indexes.append(index);
    }
    return indexes;
}

bool OptionsQuestionVO::isCorrect() const
{
    for (int index = 0; index < options.size(); ++index) {
        // A missed option fails just as a wrong one does: with 0 and 2 correct, choosing 0 alone
        // stops at index 2.
        if (options[index].isChosen() != correctIndexes.contains(index))
            return false;
    }
    return true;
}

const Properties &OptionsQuestionVO::properties() const
{
    static const Properties table = BaseQuestionVO::properties()
                                    + Properties{
                                        {"correctIndexes", &OptionsQuestionVO::correctIndexes},
                                        {"options", &OptionsQuestionVO::options, readOptions},
                                    };
    return table;
}
