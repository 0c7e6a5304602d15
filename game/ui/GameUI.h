#pragma once
// GameUI: the in-game view, bound to GameState Game with a coin field. The
// live game never enters that state, so the view stays hidden.
#include "game/flow/GameStateService.h"
#include "game/flow/GameplayService.h"
#include "game/ui/GameModeUIView.h"
#include "game/ui/widgets/BounceField.h"
#include "platform/core/Ref.h"
#include "platform/di/SceneInjectable.h"


class GameUI : public GameModeUIView, public engine::Injectable<GameUI> {
public:
    void Construct(GameStateService& gameStateService, GameplayService& gameplayService);

    engine::Ref<BounceField> moneyField;
};
