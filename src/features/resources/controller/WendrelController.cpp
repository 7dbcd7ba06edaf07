/*
 * Runs the resource centre by turning a click into a request and its reply into a change of the
 * model and a popup. For videos, quizzes and modules, onItemClick hands over to setDetailsState,
 * which calls the start method for that kind, and the popup opens only in the success handler.
 * Completions go through resourceDone, whose reply sets the statuses on all tracks. A handler can
 * run long after its method has returned, so it captures what it needs by value.
 */
#include "features/resources/controller/WendrelController.h"

#include "base/util/Logger.h"
#include "features/questionnaire/view/QuizesPopup.h"
#include "features/resources/business/WendrelEvents.h"
#include "session/business/CommandEvent.h"
#include "session/business/Commands.h"
#include "session/model/PermissionsModel.h"
#include "ui/navigation/AppEvents.h"
#include "ui/navigation/IMainController.h"
#include "ui/navigation/UIController.h"
#include "ui/popup/PopupFactory.h"

namespace {

/// Marks the options chosen in an earlier attempt. An empty or missing list leaves the marks as they are, and a
/// position that names no option is ignored.
void restoreOptions(OptionsQuestionVO &question, const Value &chosen)
{
    const ValueList positions = chosen.elements();
    if (positions.isEmpty())
        return;
    // The old marks go first, so that only this attempt's options stay marked. With four options
    // and the positions 1 and 7, just the second option ends up marked.
    for (OptionVO &option : question.options)
        option.oldSelection = false;
    for (const Value &position : positions) {
        const int index = position.toInt();
        if (position.isNumber() && index >= 0 && index < question.options.size())
            question.options[index].oldSelection = true;
    }
}

/// Earlier answers come keyed by question id. A quiz resource forgets a free-text answer that the server lacks.
void restoreAnswers(const QuestionList &questions, const Record &oldAnswers, bool keepFreeText)
{
    for (const std::shared_ptr<BaseQuestionVO> &question : questions) {
        // The ids are numbers here but text in the record, so question 42 is looked up as "42".
        const Value &earlier = oldAnswers[QString::number(question->questionId)];
        // Options are restored for both kinds of quiz, as keepFreeText matters to free text alone.
        // A cue point quiz passes true, which leaves its text untouched whatever the server sends.
        if (const auto options = std::dynamic_pointer_cast<OptionsQuestionVO>(question))
            restoreOptions(*options, earlier);
        else if (const auto text = std::dynamic_pointer_cast<FreeTextQuestionVO>(question); text && !keepFreeText)
            text->answer = earlier.isNull() ? QString() : earlier.toString();
    }
}

} // namespace

WendrelController::WendrelController()
    : m_model(WendrelModel::instance())
{
    connect(AppEvents::instance(), &AppEvents::sessionCleared, this, &WendrelController::reset);
    // A download resource counts as done only through this signal, as downloadResource itself
    // reports no completion. The lambda lets backToMainState take its default, so the main state
    // comes back afterwards.
    connect(AppEvents::instance(), &AppEvents::resourceEmailed, this, [this](int id) { resourceDone(id); });
}

void WendrelController::reset()
{
    // Both scopes are reset before the model is cleared, so that no pending reply can fill it
    // again for the old user.
    m_session.reset();
    m_screen.reset();
    m_model->clear();
}

void WendrelController::getWendrelData()
{
    // No fault handler is given, so a load that fails leaves the present tracks in place.
    Commands::runEvent(
        CommandEvent::INIT_WENDREL_EVENT, {},
        {.context = m_session.context(), .success = [this](const TrackList &tracks) { m_model->setTracks(tracks); }});
}

void WendrelController::onItemClick(const std::shared_ptr<BaseResourceVO> &resource)
{
    if (!resource || resource->isLocked())
        return;
    Logger::logDebug("onItemClick");
    if (std::dynamic_pointer_cast<VideoResourceVO>(resource)) {
        setDetailsState(ViewConstants::VIDEO_STATE, resource);
    } else if (std::dynamic_pointer_cast<QuestionnaireResourceVO>(resource)) {
        Logger::logDebug("onItemClick item is QuestionnaireResourceVO");
        setDetailsState(ViewConstants::QUIZ_STATE, resource);
    } else if (const auto module = std::dynamic_pointer_cast<ModuleResourceVO>(resource)) {
        // The module is selected at once, and moduleStart selects it again when the reply comes,
        // as another module may have been clicked in between.
        m_model->setSelectedModule(module);
        setDetailsState(ViewConstants::MODULE_STATE, resource);
    } else if (const auto download = std::dynamic_pointer_cast<DownloadResourceVO>(resource)) {
        downloadResource(download);
    } else if (const auto training = std::dynamic_pointer_cast<TrainingResourceVO>(resource)) {
        loadTrainingApp(training);
    }
}

void WendrelController::setDetailsState(const QString &state, const std::shared_ptr<BaseResourceVO> &resource)
{
    // State and kind of resource have to agree. A cast that fails does nothing, and neither does a
    // state other than these three.
    if (state == ViewConstants::VIDEO_STATE) {
        if (const auto video = std::dynamic_pointer_cast<VideoResourceVO>(resource))
            videoStart(video->resourceId, video);
    } else if (state == ViewConstants::QUIZ_STATE) {
        if (const auto quiz = std::dynamic_pointer_cast<QuestionnaireResourceVO>(resource))
            setSelectedQuestionnaire(quiz->questionnaire, quiz->resourceId);
    } else if (state == ViewConstants::MODULE_STATE) {
        if (const auto module = std::dynamic_pointer_cast<ModuleResourceVO>(resource))
            moduleStart(module->resourceId, module);
    }
}

void WendrelController::setMainState()
{
    m_model->mainViewState()->setState(MainViewStates::DEFAULT);
}

void WendrelController::videoStart(int resourceId, const std::shared_ptr<VideoResourceVO> &video)
{
    m_model->mainViewState()->setState(MainViewStates::DETAILS);
    m_model->setSelectedVideo(nullptr);
    UIController::instance()->showApplicationSpinner();

    // Serves the fault and the dropped handler alike, because the spinner and the details state
    // were set before the request went out and have to be undone either way.
    const auto failed = [this] {
        UIController::instance()->hideApplicationSpinner();
        setMainState();
    };
    const auto started = [this, video, failed](const Value &reply) {
        video->reset();
        video->startTime = reply["startMs"].toNumber();
        m_model->setSelectedVideo(video);
        const BasePopup *popup = PopupFactory::instance()->showPopup(
            PopupTypes::VIDEO_POPUP.key,
            PopupRequest<std::shared_ptr<VideoResourceVO>>{.extData = video, .partialOverlay = true});
        // Without a popup there is nothing to show in the details state, so this case is undone
        // like a failed request.
        if (!popup) {
            Logger::logError("No dialog plays videos");
            failed();
        }
    };
    Commands::runEvent(CommandEvent::VIDEO_START, {{"resourceId", resourceId}, {"curriculumType", "wendrel"}},
                       {.context = m_screen.context(), .success = started, .fault = failed, .dropped = failed});
}

void WendrelController::videoProgress(int resourceId, double seconds)
{
    // The server takes milliseconds, so 12.5 seconds go out as 12500. No handlers are passed, so
    // the outcome of a report changes nothing here.
    Commands::runEvent(CommandEvent::VIDEO_PROGRESS, {{"resourceId", resourceId}, {"progressMs", seconds * 1000}});
}

void WendrelController::setSelectedQuiz(int resourceId, const CuePointVO &cuePoint, const QObject *context,
                                        std::function<void()> onClosed, std::function<void()> onFailed, QRectF room)
{
    quizStart(resourceId, cuePoint, context, std::move(onClosed), std::move(onFailed), room);
}

void WendrelController::quizStart(int resourceId, const CuePointVO &cuePoint, const QObject *context,
                                  std::function<void()> onClosed, std::function<void()> onFailed, QRectF room)
{
    // The caller may be destroyed before the reply comes. The guarded pointer turns null then, and
    // the callbacks, which may use the caller's members, are skipped. A null context therefore
    // means that neither callback runs.
    const QPointer<const QObject> caller(context);
    const auto failed = [caller, onFailed = std::move(onFailed)] {
        if (caller && onFailed)
            onFailed();
    };
    // The question list is captured on its own, since cuePoint is only a reference and may be gone
    // by the time of the reply. Its entries are shared pointers, so restored answers land in the
    // cue point's own questions.
    const auto started = [this, resourceId, questions = cuePoint.quiz, caller, onClosed = std::move(onClosed), failed,
                          room](const Value &reply) {
        // An empty record is a valid reply and means that nothing was answered before. Anything
        // that is not a record counts as a failure.
        if (!reply["oldAnswers"].isRecord()) {
            failed();
            return;
        }
        restoreAnswers(questions, reply["oldAnswers"].record(), true);
        QuestionnaireVO quiz{.resourceId = resourceId, .questions = questions, .isCuePoint = true};
        m_model->setSelectedQuestionnaire(quiz);
        const auto closed = [caller, onClosed] {
            if (caller && onClosed)
                onClosed();
        };
        // A quiz without questions opens no popup and counts as closed at once, so that the caller
        // can go on.
        if (questions.isEmpty()) {
            closed();
            return;
        }
        // The model took its copy above, so the quiz can be moved into the popup here.
        const BasePopup *popup = PopupFactory::instance()->showPopup(
            PopupTypes::QUIZ_POPUP,
            {.extData = QuizesPopup::Quiz{std::move(quiz), this, room}, .partialOverlay = true});
        // With the caller as receiver, Qt ends the connection when the caller is destroyed.
        if (popup && caller)
            connect(popup, &BasePopup::closed, caller, closed);
    };
    Commands::runEvent(CommandEvent::QUIZ_START, {{"resourceId", resourceId}, {"cuePointId", cuePoint.cuePointId}},
                       {.context = m_session.context(), .success = started, .fault = failed, .dropped = failed});
}

void WendrelController::setSelectedQuestionnaire(const QuestionList &questions, int resourceId)
{
    questionnaireStart(resourceId, questions);
}

void WendrelController::questionnaireStart(int resourceId, const QuestionList &questions)
{
    // The details state is set before the request goes out, so each way of failing has to bring
    // back the main state.
    m_model->mainViewState()->setState(MainViewStates::DETAILS);
    m_model->setSelectedQuestionnaire(std::nullopt);

    const auto failed = [this] { setMainState(); };
    const auto started = [this, resourceId, questions, failed](const Value &reply) {
        if (!reply["oldAnswers"].isRecord()) {
            failed();
            return;
        }
        // Passing false makes the server's record decide the free text. If it holds "blue" under
        // "5" and nothing under "6", free-text question 5 gets "blue" and free-text question 6
        // becomes empty.
        restoreAnswers(questions, reply["oldAnswers"].record(), false);
        openQuiz({.resourceId = resourceId, .questions = questions, .isCuePoint = false});
    };
    Commands::runEvent(CommandEvent::QUESTIONNAIRE_START, {{"resourceId", resourceId}},
                       {.context = m_screen.context(), .success = started, .fault = failed, .dropped = failed});
}

void WendrelController::openQuiz(QuestionnaireVO quiz)
{
    // The model's copy has to be made before the move below, or it would receive a quiz that has
    // already been emptied.
    m_model->setSelectedQuestionnaire(quiz);
    // There is nothing to answer, so the main state returns without a popup, while the model keeps
    // the empty quiz as the selected one.
    if (quiz.questions.isEmpty()) {
        setMainState();
        return;
    }
    PopupFactory::instance()->showPopup(PopupTypes::QUIZ_POPUP,
                                        {.extData = QuizesPopup::Quiz{std::move(quiz), this}, .partialOverlay = true});
}

void WendrelController::moduleStart(int resourceId, const std::shared_ptr<ModuleResourceVO> &module)
{
    // Only the arrival of the reply matters, as its content is not read.
    const auto started = [this, module](const Value &) {
        m_model->setSelectedModule(module);
        // The popup is handed no data and relies on the model, so the selection has to come first.
        PopupFactory::instance()->showPopup(PopupTypes::MODULE_POPUP.key);
    };
    // This start leaves the main view state alone, so it passes no handlers to restore it.
    Commands::runEvent(CommandEvent::MODULE_START, {{"resourceId", resourceId}, {"curriculumType", "wendrel"}},
                       {.context = m_screen.context(), .success = started});
}

void WendrelController::downloadResource(const std::shared_ptr<DownloadResourceVO> &resource)
{
    Commands::runEvent(CommandEvent::EMAIL_RESOURCE, resource->resourceId);
}

void WendrelController::loadTrainingApp(const std::shared_ptr<TrainingResourceVO> &resource)
{
    // The completion is sent before the training takes over. It runs in the session scope, so
    // leaving the resource centre does not drop its reply.
    resourceDone(resource->resourceId);
    auto trainee = std::make_shared<TraineeUserVO>();
    trainee->setProgramVersion(resource->trainingProductId);
    IMainController::instance()->loadTrainingApp(
        {.exitToLoginScreen = false,
         .trainee = std::move(trainee),
         .credentials = CredentialsVO(resource->trainingUsername, resource->trainingPassword, false)});
}

void WendrelController::optionsQuestionAnswer(int questionId, const QList<int> &answerIndexes, Handlers<Value> handlers)
{
    ValueList indexes;
    for (const int index : answerIndexes)
        indexes.append(index);
    // The handlers go on as they are, with whatever context the caller put into them, and neither
    // scope of this controller plays a part.
    Commands::runEvent(CommandEvent::OPTIONS_QUESTION_ANSWER, {{"questionId", questionId}, {"answerIndexes", indexes}},
                       std::move(handlers));
}

void WendrelController::freeTextQuestionAnswer(int questionId, const QString &answer, Handlers<Value> handlers)
{
    // An answer that was never typed is the empty text, as the server knows no null answer.
    Commands::runEvent(CommandEvent::FREE_TEXT_QUESTION_ANSWER,
                       {{"questionId", questionId}, {"answer", answer.isNull() ? "" : answer}}, std::move(handlers));
}

void WendrelController::resourceDone(int resourceId, bool backToMainState)
{
    // When backToMainState is false, the view state stays as it is, whatever the outcome.
    const auto failed = [this, backToMainState] {
        if (backToMainState)
            setMainState();
    };
    const auto done = [this, backToMainState, failed](const Value &reply) {
        // A reply without statuses must not reach applyStatuses, which would read each missing
        // entry as an empty status.
        if (!reply["resourceStatuses"].isRecord()) {
            failed();
            return;
        }
        applyStatuses(reply["resourceStatuses"].record(), reply["wendrelOnly"]);
        if (backToMainState)
            setMainState();
    };
    Commands::runEvent(CommandEvent::RESOURCE_DONE, {{"resourceId", resourceId}},
                       {.context = m_session.context(), .success = done, .fault = failed, .dropped = failed});
}

void WendrelController::applyStatuses(const Record &statuses, const Value &wendrelOnly)
{
    for (const std::shared_ptr<TrackVO> &track : m_model->tracks()) {
        for (const std::shared_ptr<BaseResourceVO> &resource : track->resources()) {
            // A resource that the reply does not mention gets an empty status instead of keeping
            // its old one. If the record names only "7", resource 8 ends up with the empty status.
            const Value &status = statuses[QString::number(resource->resourceId)];
            resource->setResourceStatus(status.isNull() ? QString() : status.toString());
        }
        // Runs after the inner loop, so that the enable states are worked out from the new
        // statuses of the whole track.
        track->updateResourcesEnableStates();
    }
    // Sent once after the last track, so that listeners never see tracks that are only partly
    // updated.
    emit m_model->resourcesStatesUpdated();
    // Only the exact text "False" switches the flag off. A missing value, or "false" in lower
    // case, switches it on.
    PermissionsModel::instance()->setWendrelOnly(!(wendrelOnly.isString() && wendrelOnly.toString() == "False"));
}

void WendrelController::devReset()
{
    // The tracks are loaded again only after the reset has succeeded, since a load sent earlier
    // could still bring the old progress.
    Commands::runEvent(CommandEvent::DEV_RESET, {},
                       {.context = m_session.context(), .success = [this] { getWendrelData(); }});
}
