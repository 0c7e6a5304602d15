/*
 * Feeds the coin field from the gameplay service's saved money: each amount the subscription
 * delivers becomes a coin text paired with 0.1, and a view without a field binds only its state.
 */
#include "game/ui/GameUI.h"

#include <memory>
#include <string>

#include "game/flow/GameplayService.h"
#include "game/ui/GameTexts.h"

using namespace engine;

void GameUI::Construct(GameStateService& gameState, GameplayService& gameplay) {
    GameModeUIView::Construct(gameState, GameState::Game, 0);
    BounceField* field = moneyField.Get();
    if (!field) return;
    SavedValue<int>* source = &gameplay.moneySave;
    field->Init(Observable<BounceField::Value>([source](const std::shared_ptr<detail::Sink<BounceField::Value>>& sink) {
        return source->Subscribe([sink](const int& amount) { sink->Next({GameTexts::Coins(amount), 0.1f}); });
    }));
}
