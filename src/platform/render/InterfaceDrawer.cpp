/*
 * Walks the draw list in order and hands the batch rectangles, textured quads and text labels, so
 * later items are added after earlier ones. add() drops fully clear items and sends the rest to
 * addImage() or addText(); both first flip the item's rectangle with topDown() and then work in
 * top-down screen coordinates. Texture coordinates keep counting from the bottom, so uvOf() and
 * addSliced() flip rows between the two. addText() may shrink or shorten the text into fitted_
 * first, and places the caret from the fitted result.
 */
#include "platform/render/InterfaceDrawer.hpp"

#include <algorithm>
#include <string_view>

#include "platform/render/TextFit.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/render/TextureCache.hpp"
#include "platform/ui/Sprite.hpp"

namespace plat {

namespace {

constexpr float kCaretWidth = 2.0f;

// The upper edge becomes the origin: on a screen 600 high, a rectangle from y = 100 to 150 starts
// at 600 - 150 = 450.
gfx::Rect topDown(const Rect& r, float screenHeight) {
  const glm::vec2 size = r.size();
  return {r.min.x, screenHeight - r.max.y, size.x, size.y};
}

gfx::TextAlign alignOf(HorizontalAlignment a) {
  switch (a) {
    case HorizontalAlignment::Left: return gfx::TextAlign::Left;
    case HorizontalAlignment::Centre: return gfx::TextAlign::Centre;
    case HorizontalAlignment::Right: return gfx::TextAlign::Right;
  }
  return gfx::TextAlign::Left;
}

// The part of the sprite's texture it shows, in texture coordinates counted from the
// bottom-left.
gfx::Rect uvOf(const Sprite& sprite) {
  // Without a usable texture size the sprite shows the whole texture. The negated comparisons also
  // catch NaN.
  if (!(sprite.textureSize.x > 0.0f) || !(sprite.textureSize.y > 0.0f)) return {0.0f, 0.0f, 1.0f, 1.0f};
  const glm::vec2 topLeft = sprite.uvTopLeft();
  const glm::vec2 bottomRight = sprite.uvBottomRight();
  // The sprite's corners count down from the top, so its bottom edge gives the lowest v: a sprite
  // from 0.25 to 0.5 starts at v = 0.5 and is 0.25 high.
  return {topLeft.x, 1.0f - bottomRight.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// A zero texture size means it is not known, and a sprite at the origin then counts as the whole
// picture.
bool coversWholeTexture(const Sprite& sprite) {
  return sprite.position == glm::vec2(0.0f) && (sprite.size == sprite.textureSize || sprite.textureSize == glm::vec2(0.0f));
}

// Nine quads: the corners at their drawn size, the edges stretched along themselves,
// the middle both ways. Screen rows run top-down, texture rows bottom-up.
void addSliced(const gfx::Rect& area, const gfx::Texture& texture, const UiDrawItem& item, gfx::UiBatch& batch) {
  const gfx::Rect uv = uvOf(*item.sprite);
  // Borders are measured in texels of the sprite's stated texture size; the loaded texture's own
  // size stands in when none is stated.
  const glm::vec2 texels = item.sprite->textureSize.x > 0.0f && item.sprite->textureSize.y > 0.0f
                               ? item.sprite->textureSize
                               : glm::vec2(texture.size());
  // Both borders run left, bottom, right, top in x, y, z, w. The first is in texels and cuts the
  // texture, the second is in screen units and cuts the area.
  const glm::vec4& b = item.border;
  const glm::vec4& d = item.drawnBorder;
  const float xs[4] = {area.x, area.x + d.x, area.x + area.width - d.z, area.x + area.width};
  const float ys[4] = {area.y, area.y + d.w, area.y + area.height - d.y, area.y + area.height};
  const float us[4] = {uv.x, uv.x + b.x / texels.x, uv.x + uv.width - b.z / texels.x, uv.x + uv.width};
  // These run from the top of the sprite down, so that vs[row] belongs to the same edge as
  // ys[row]; v therefore falls as row rises, and each piece starts at vs[row + 1].
  const float vs[4] = {uv.y + uv.height, uv.y + uv.height - b.w / texels.y, uv.y + b.y / texels.y, uv.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const gfx::Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // A zero border leaves empty edge pieces, and borders wider than the area give the middle a
      // negative size; neither is drawn.
      if (!(piece.width > 0.0f) || !(piece.height > 0.0f)) continue;
      batch.addImage(piece, texture, item.colour,
                     {us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]});
    }
  }
}

// Empty text counts as one line, and a trailing newline opens another: "a\n" has two.
std::size_t lineCount(std::string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1; }

}  // namespace

// Falls back to whichever font is present, and returns null only when there is neither.
gfx::Font* InterfaceDrawer::fontFor(const UiDrawItem& item) {
  if (item.bold && bold_) return &*bold_;
  if (regular_) return &*regular_;
  return bold_ ? &*bold_ : nullptr;
}

void InterfaceDrawer::add(const std::vector<UiDrawItem>& items, float screenHeight, TextureCache& textures,
                          gfx::UiBatch& batch) {
  for (const UiDrawItem& item : items) {
    // Clear panels that only catch fingers (or fade in later) would cost a blend of
    // every pixel they cover and change none.
    if (!(item.colour.w > 0.0f)) continue;
    if (item.kind == UiDrawItem::Kind::Image)
      addImage(item, screenHeight, textures, batch);
    else
      addText(item, screenHeight, batch);
  }
}

void InterfaceDrawer::addImage(const UiDrawItem& item, float screenHeight, TextureCache& textures, gfx::UiBatch& batch) {
  const gfx::Rect area = topDown(item.rect, screenHeight);
  if (item.sprite == nullptr) {
    batch.addRect(area, item.colour);
    return;
  }
  // Repeating needs the texture's own wrap, so only a whole picture tiles; a sprite
  // cut from a sheet stretches instead.
  const bool tiles = item.imageType == ImageType::Tiled && coversWholeTexture(*item.sprite) && item.tileSize.x > 0.0f &&
                     item.tileSize.y > 0.0f;
  const gfx::Texture* texture =
      textures.find(item.sprite->texturePath, tiles ? gfx::TextureWrap::Repeat : gfx::TextureWrap::Clamp);
  // A picture that can't be found still shows as a plain rectangle in the item's colour.
  if (texture == nullptr)
    batch.addRect(area, item.colour);
  else if (tiles)
    batch.addImage(area, *texture, item.colour, gfx::tiledUv({area.width, area.height}, item.tileSize));
  else if (item.imageType == ImageType::Sliced)
    addSliced(area, *texture, item, batch);
  else
    batch.addImage(area, *texture, item.colour, uvOf(*item.sprite));
}

void InterfaceDrawer::addText(const UiDrawItem& given, float screenHeight, gfx::UiBatch& batch) {
  gfx::Font* font = fontFor(given);
  if (font == nullptr || !(given.fontSize > 0.0f)) return;
  const gfx::Rect area = topDown(given.rect, screenHeight);
  // Fitting changes the text, size and caret together, so it works on a copy and leaves the draw
  // list as it was.
  UiDrawItem item = given;
  // Only text on a single line is fitted; text with line breaks keeps its given size.
  if (item.minFontSize > 0.0f && item.text.find('\n') == std::string_view::npos) {
    gfx::fitText(*font, item.text, item.fontSize, item.minFontSize, area.width, item.caret, fitted_);
    item.text = fitted_.text;
    item.fontSize = fitted_.size;
    item.caret = fitted_.caret;
  }
  const float line = gfx::lineHeight(*font, item.fontSize);
  const float block = line * static_cast<float>(lineCount(item.text));
  float top = area.y;
  // A block of 40 in an area of 100 starts 30 down. One taller than the area gives a negative
  // offset and spills out equally above and below.
  if (item.verticalAlignment == VerticalAlignment::Middle) top += (area.height - block) * 0.5f;
  if (item.verticalAlignment == VerticalAlignment::Bottom) top += area.height - block;
  // The anchor is the left edge, centre or right edge of the area, and the label's alignment says
  // which part of a line stands on it.
  float anchor = area.x;
  if (item.alignment == HorizontalAlignment::Centre) anchor += area.width * 0.5f;
  if (item.alignment == HorizontalAlignment::Right) anchor += area.width;

  gfx::TextLabel label;
  label.text = item.text;
  label.position = {anchor, top};
  label.size = item.fontSize;
  label.align = alignOf(item.alignment);
  label.colour = item.colour;
  batch.addText(*font, label);

  // A negative caret means that none is shown.
  if (item.caret < 0) return;
  // The caret stands after the text before it on its own line.
  const std::size_t caret = std::min(static_cast<std::size_t>(item.caret), item.text.size());
  const std::string_view before = item.text.substr(0, caret);
  const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  // find() gives npos on the last line, which min() turns into the end of the text. In "ab\ncde"
  // with the caret at 5, the line runs from 3 to 6 and "cd" stands before the caret.
  const std::size_t lineEnd = std::min(item.text.find('\n', lineStart), item.text.size());
  const float lineWidth = gfx::measureText(*font, item.text.substr(lineStart, lineEnd - lineStart), item.fontSize);
  float x = anchor + gfx::measureText(*font, before.substr(lineStart), item.fontSize);
  // A centred line starts half its width left of the anchor and a right-aligned one its full
  // width, so the caret shifts back by the same amount.
  if (item.alignment == HorizontalAlignment::Centre) x -= lineWidth * 0.5f;
  if (item.alignment == HorizontalAlignment::Right) x -= lineWidth;
  const float y = top + line * static_cast<float>(lineCount(before) - 1);
  batch.addRect({x, y, kCaretWidth, line}, item.colour);
}

}  // namespace plat
