/*
 * Binds each behaviour of this folder included here to a name in the component registry, and
 * chosen members to field names. The strings are separate from the C++ identifiers, so renaming a
 * member does not rename its field. Members left out, such as CameraScript's posx, posy and
 * acelerar, are state the script sets while running.
 */
#include "presentation/PresentationComponents.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/SoundAsset.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"
#include "platform/core/GameObject.hpp"
#include "presentation/AeroplaneShadow.hpp"
#include "presentation/CameraScript.hpp"
#include "presentation/DontDestroy.hpp"
#include "presentation/FinishBurst.hpp"
#include "presentation/MovimentoAgua.hpp"
#include "presentation/MusicaScript.hpp"
#include "presentation/ScrollCenario.hpp"
#include "presentation/TextTeste.hpp"

namespace presentation {

void registerPresentationComponents(plat::ComponentRegistry& registry) {
  // These pointers start as null and CameraScript tests each before use, so one left unset just
  // skips its part.
  registry.add<CameraScript>("CameraScript")
      .field("target", &CameraScript::target)
      .field("fase1", &CameraScript::fase1)
      .field("fase2", &CameraScript::fase2)
      .field("fase3", &CameraScript::fase3)
      .field("fase4", &CameraScript::fase4)
      .field("fase5", &CameraScript::fase5)
      .field("fase6", &CameraScript::fase6)
      .field("fase7", &CameraScript::fase7)
      .field("fase8", &CameraScript::fase8)
      .field("textoAnim", &CameraScript::textoAnim);
  registry.add<TextTeste>("TextTeste")
      .field("Score", &TextTeste::Score)
      .field("height", &TextTeste::height)
      .field("lane", &TextTeste::lane)
      .field("manobraErrou", &TextTeste::manobraErrou)
      .field("manobraPulou", &TextTeste::manobraPulou)
      .field("manobraPulouTodas", &TextTeste::manobraPulouTodas)
      .field("teste1", &TextTeste::teste1)
      .field("penalty", &TextTeste::penalty);
  // At the default speed of 0 the water's height stays still; otherwise one full swing takes 2 /
  // scrollSpeed seconds, so 0.5 gives four.
  registry.add<MovimentoAgua>("MovimentoAgua").field("scrollSpeed", &MovimentoAgua::scrollSpeed);
  registry.add<ScrollCenario>("ScrollCenario").field("scrollSpeed", &ScrollCenario::scrollSpeed);
  // It has no fields because it works from the Music tag and the active scene's name.
  registry.add<DontDestroy>("DontDestroy");
  // The bursts are gathered from the children in start, so only the sound is bound; left null,
  // none is played.
  registry.add<FinishBurst>("FinishBurst").field("celebration", &FinishBurst::celebration);
  // Without a target the patch stays hidden, and without a view it keeps its own rotation.
  registry.add<AeroplaneShadow>("AeroplaneShadow")
      .field("target", &AeroplaneShadow::target)
      .field("view", &AeroplaneShadow::view)
      .field("waterHeight", &AeroplaneShadow::waterHeight)
      .field("lowSize", &AeroplaneShadow::lowSize)
      .field("highSize", &AeroplaneShadow::highSize)
      .field("depthStretch", &AeroplaneShadow::depthStretch)
      .field("lowAlpha", &AeroplaneShadow::lowAlpha)
      .field("fadeHeight", &AeroplaneShadow::fadeHeight);
  // The AudioSource is not a field, since start finds it on the script's own object.
  registry.add<MusicaScript>("MusicaScript").field("otherClip", &MusicaScript::otherClip);
}

}  // namespace presentation
