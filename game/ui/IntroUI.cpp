/*
 * Runs the screen before a level. On creation it connects the level flow, the play button and the
 * shop button, then hides itself. When the flow raises its intro event, the callback is stored and
 * the view shown, which refreshes the level text and the monster stage and starts the entry
 * animation; a tap on play hides the view and runs that callback. The global state can show the
 * view too, through the base class, so the stored callback outlives a single showing.
 */
#include "game/ui/IntroUI.h"

#include <memory>
#include <string>
#include <utility>

#include "game/combat/ZanMonster.h"
#include "game/flow/GameplayService.h"
#include "game/flow/MonsterCatalog.h"
#include "game/flow/Level.h"
#include "game/flow/ZanGameControls.h"
#include "game/flow/ZanLevelManager.h"
#include "game/flow/ZanPlayerData.h"
#include "game/ui/GameTexts.h"
#include "game/ui/UITutorial.h"
#include "game/ui/ZanUIManager.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void IntroUI::Construct(GameStateService& gameState, GameplayService&) {
    gameStateService = &gameState;
    GameModeUIView::Construct(gameState, GameState::Intro, 0);
    // The field follows the coins the player earns and spends (the player
    // data's saved money, default 200), not the gameplay service's read-only
    // copy of the same file (default 0), which is told of no change.
    BindMoney(ZanPlayerData::MoneyAmount());
}

// The subscription holds a bare pointer to `money`, so the saved value must outlive the field's
// use of it.
void IntroUI::BindMoney(IReadonlySavedValue<int>& money) {
    BounceField* field = moneyField.Get();
    if (!field) return;
    IReadonlySavedValue<int>* source = &money;
    Observable<BounceField::Value> values([source](const std::shared_ptr<detail::Sink<BounceField::Value>>& sink) {
        return source->Subscribe([sink](const int& amount) { sink->Next({GameTexts::Coins(amount), MoneyPunch}); });
    });
    field->Init(values);
}

void IntroUI::OnCreate() {
    _introShown = ZanLevelManager::ShowIntroScreen().Add([this](const std::function<void()>& cb) { OnIntroScreenShown(cb); });
    if (SceneObject* b = button.Get())
        if (Button* play = b->GetComponentInChildren<Button>(true)) _playClick = play->Clicked().Add([this] { OnClick(); });
    if (Button* shop = shopButton.Get()) _shopClick = shop->Clicked().Add([this] { OpenStore(); });
    // Unless the global state has already shown the view, this hide is immediate and plays no
    // closing animation.
    Hide();
}

void IntroUI::OnIntroScreenShown(const std::function<void()>& callback) {
    _gameStartCallback = callback;
    Show();
}

namespace {
ZanLevelManager* LevelFlow() {
    ZanGameControls* controls = ZanGameControls::Instance();
    return controls ? controls->_levelManager.Get() : nullptr;
}

}  // namespace

// The flow counts from 0 and the screen from 1: level index 2 and fight index 0 of three fights
// give the arguments 3, the title, 1 and 3. A level without fights uses the shorter key with the
// first two only.
engine::LocalText IntroUI::LevelText() const {
    ZanLevelManager* flow = LevelFlow();
    Level* level = flow ? flow->CurrentLevel() : nullptr;
    if (!level) return {};
    std::vector<TextArg> args{TextArg::Number(flow->CurrentLevelIndex() + 1), TextArg::Of(flow->CurrentLevelTitle())};
    if (level->Fights.empty()) return LocalText(_levelKey, std::move(args));
    args.push_back(TextArg::Number(flow->CurrentFight() + 1));
    args.push_back(TextArg::Number(static_cast<double>(level->Fights.size())));
    return LocalText(_levelAndFightKey, std::move(args));
}

TemplateRef IntroUI::CurrentMonster() {
    const MonsterCatalog* catalog = ZanGameControls::MonsterCatalog();
    if (!catalog) return {};
    TemplateRef best;
    // Starting at -1 lets an unlocked monster of level 0 win over none. The strict comparison
    // below keeps the first of equals: levels 2, 5, 5 pick the second entry.
    int bestLevel = -1;
    for (const TemplateRef& t : catalog->monsters) {
        const ZanMonster* monster = ZanMonster::OfTemplate(t);
        if (!monster || !ZanPlayerData::IsMonsterUnlocked(*monster)) continue;
        const int level = ZanPlayerData::GetMonsterLevel(*monster);
        if (level > bestLevel) best = t, bestLevel = level;
    }
    return best;
}

void IntroUI::RefreshLevelText() {
    if (Text* label = _levelText.Get()) label->SetLocal(LevelText());
}

void IntroUI::Show() {
    GameModeUIView::Show();
    RefreshLevelText();
    if (MonsterStage* stage = _monsterStage.Get()) stage->Show(CurrentMonster(), true);
    if (UIImage* bg = _background.Get()) bg->SetAlpha(0);
    SceneObject* t = text.Get();
    SceneObject* b = button.Get();
    if (t) t->GetTransform().SetLocalScale(Vec3::Zero());
    if (b) b->GetTransform().SetLocalScale(Vec3::Zero());
    // A new showing may come while the last entry animation still runs; two sequences would then
    // drive the same scales.
    _intro.Kill();
    _intro = Tween::Sequence();
    if (t)
        _intro.Append(Tween::Scale(t->GetTransform(), 1.0f, _textScaleDuration)
                          .SetEase(_textScaleInEase, _textScaleOvershoot));
    if (UIImage* bg = _background.Get())
        _intro.Join(Tween::Fade(*bg, 1.0f, _textScaleDuration * 0.25f).SetDelay(0.3f));
    if (b)
        _intro.Append(Tween::Scale(b->GetTransform(), 1.0f, _textScaleDuration)
                          .SetEase(_textScaleInEase, _textScaleOvershoot));
    _intro.SetTarget(*this);
    UITutorial::ProgressIfState(FtueState::WaitForMainMenu);
}

void IntroUI::OnClick() {
    // One start per showing: a second tap while the screen closes is
    // ignored. The callback itself is kept, since the screen may be shown
    // again by the global state (a reload) without a new one being handed
    // over, and play must still start the level then.
    if (!IsShown()) return;
    // Hiding first makes IsShown() false before the callback runs, so a tap that arrives while the
    // level starts does nothing.
    Hide();
    UITutorial::ProgressInState(FtueState::Start);
    if (_gameStartCallback) _gameStartCallback();
}

void IntroUI::OpenStore() {
    if (ZanUIManager* m = ZanUIManager::Instance()) m->ShowBootcamp(true);
}
