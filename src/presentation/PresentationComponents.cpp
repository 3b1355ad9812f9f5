#include "presentation/PresentationComponents.hpp"

#include "platform/audio/SoundAsset.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/DontDestroy.hpp"
#include "presentation/MovimentoAgua.hpp"
#include "presentation/MusicaScript.hpp"
#include "presentation/ScrollCenario.hpp"
#include "presentation/TextTeste.hpp"

namespace presentation {

void registerPresentationComponents(plat::ComponentRegistry& registry) {
  registry.add<TextTeste>("TextTeste")
      .field("Score", &TextTeste::Score)
      .field("height", &TextTeste::height)
      .field("lane", &TextTeste::lane)
      .field("manobraErrou", &TextTeste::manobraErrou)
      .field("manobraPulou", &TextTeste::manobraPulou)
      .field("manobraPulouTodas", &TextTeste::manobraPulouTodas)
      .field("teste1", &TextTeste::teste1)
      .field("penalty", &TextTeste::penalty);
  registry.add<MovimentoAgua>("MovimentoAgua").field("scrollSpeed", &MovimentoAgua::scrollSpeed);
  registry.add<ScrollCenario>("ScrollCenario").field("scrollSpeed", &ScrollCenario::scrollSpeed);
  registry.add<DontDestroy>("DontDestroy");
  registry.add<MusicaScript>("MusicaScript").field("otherClip", &MusicaScript::otherClip);
}

}  // namespace presentation
