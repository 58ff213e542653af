/*
 * Disposes a texture only when no shared store claims it: isShared() asks the tile textures, the
 * picture cache and the resource registry in turn, and release() acts on the answer.
 */
#include "uikit/controls/TextureRelease.h"

#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "shell/resources/TileTexture.h"

namespace game {

bool TextureRelease::isShared(const platform::Texture* texture) {
  if (!texture) return true;
  // A region never owns its sheet's pixels.
  if (texture->isSubTexture()) return true;
  if (Assets::getTileTextureSmall().owns(texture) || Assets::getTileTextureBig().owns(texture)) return true;
  if (CacheMgr::getInstance().holds(texture)) return true;
  // Looking up the texture's own name is a shortcut; the loop below still finds it under another
  // name.
  if (!texture->name().empty() && Assets::getTexture(texture->name()).get() == texture) return true;
  for (const auto& name : Assets::textureNames())
    if (Assets::getTexture(name).get() == texture) return true;
  for (const auto& name : Assets::atlasNames()) {
    auto atlas = Assets::getTextureAtlas(name);
    if (atlas && atlas->texture().get() == texture) return true;
  }
  return false;
}

bool TextureRelease::release(const platform::TexturePtr& texture) {
  // Null and already disposed textures stop here, so a repeated release does nothing.
  if (!texture || texture->disposed() || isShared(texture.get())) return false;
  texture->dispose();
  return true;
}

}  // namespace game
