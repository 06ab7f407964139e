#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Resources;
}

namespace ui {

// One image of the atlas: where it sits on which page. Pages are laid out
// here from the images' sizes alone; the window decodes the files and
// uploads the pages.
struct Sprite {
  std::string name;  // the file name without ".png"
  std::string file;  // full path of the PNG
  int page = 0;
  glm::ivec4 rect{0};  // x, y, width, height in page pixels
};

// The sprite atlas: every PNG under the resource folder "Sprites" (sub
// folders too), packed into pages no larger than 2048 x 2048, the texture
// size every phone with GLES 3 takes. Files are read in path order and the
// first sprite of a name stays in the index.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  // Empty pixels around each sprite, so filtering never bleeds a
  // neighbour in.
  static constexpr int kPadding = 2;

  // Lays out the sprites of `<resources root>/Sprites`. A file that is not
  // a PNG, or larger than a page, is logged ("#UI# ...") and left out;
  // play goes on without it.
  void SetUp(const engine::Resources& resources);
  // The same from any folder (tests, tools).
  void SetUpFolder(const std::string& folder);

  // The sprite, or null for a name not in the index.
  const Sprite* GetSprite(std::string_view name) const;

  int pageCount() const { return _pageCount; }
  // Height actually used of each page, so the window uploads no more.
  const std::vector<int>& pageHeights() const { return _pageHeights; }

  std::vector<Sprite> spritesData;
  std::unordered_map<std::string, size_t> atlasDict;  // name -> index in spritesData

 private:
  void Pack();

  int _pageCount = 0;
  std::vector<int> _pageHeights;
};

}  // namespace ui
