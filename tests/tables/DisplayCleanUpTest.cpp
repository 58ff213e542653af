/*
 * Builds a small display tree for each scenario, runs one clean-up helper on it, and then checks
 * what was detached, what was disposed and in which order. The scenarios sit in a table of act and
 * check functions that share one World, whose listeners log removals while the act runs. After
 * each check the textures are inspected as well, since clean-up of pictures must leave them
 * usable. A second test covers placing children with ObjectUtils::addTo, including null arguments
 * and moving between parents.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "support/AppFixture.h"
#include "tables/utils/ObjectUtils.h"
#include "tables/utils/Utils.h"

namespace game {
namespace {

using platform::DisplayObjectPtr;
using platform::Image;
using platform::Sprite;

// A panel of two boxes, each showing pictures: two regions of one atlas sheet, and a picture of its own.
struct World {
  std::shared_ptr<platform::TextureAtlas> atlas;
  // Default member initialisers run before the constructor body, so this texture and the three
  // sprites already exist when the body uses them.
  std::shared_ptr<platform::Texture> own = platform::Texture::fromColor(8, 8, 0xFF0000);
  std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> left = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> right = std::make_shared<Sprite>();
  std::shared_ptr<Image> iconA, iconB, ownPicture;
  // Filled by the listeners that name() installs, so its order is the order of detachment.
  std::vector<std::string> removedOrder;

  // Child counts in the checks start from here: panel holds left and right, left holds iconA then
  // ownPicture, and right holds iconB alone. Both icons show the same atlas region, so disposing
  // one can be checked against the other.
  World() {
    atlas = std::make_shared<platform::TextureAtlas>(platform::Texture::fromColor(64, 32, 0x00FF00));
    atlas->addRegion("icon", {0, 0, 32, 32});
    iconA = std::make_shared<Image>(atlas->getTexture("icon"));
    iconB = std::make_shared<Image>(atlas->getTexture("icon"));
    ownPicture = std::make_shared<Image>(own);
    panel->addChild(left);
    panel->addChild(right);
    left->addChild(iconA);
    left->addChild(ownPicture);
    right->addChild(iconB);
    name(left, "left");
    name(right, "right");
    name(iconA, "iconA");
    name(iconB, "iconB");
    name(ownPicture, "own");
  }
  // Records the object's name each time it leaves its parent.
  void name(const DisplayObjectPtr& o, std::string n) {
    // The listener compares against a raw pointer. Capturing the shared pointer would let an
    // object's own listener keep that object alive. It also captures this, so a World must stay
    // where it was built.
    const platform::EventDispatcher* self = o.get();
    o->addEventListener(platform::DisplayEvents::REMOVED, [this, n, self](platform::Event& e) {
      // An event that reaches this listener on behalf of another object is ignored; otherwise a
      // child's removal could be logged under its box's name too.
      if (e.target() == self) removedOrder.push_back(n);
    });
  }
  // The textures are the display tree's to show, never to free.
  void expectTexturesIntact() const {
    EXPECT_FALSE(atlas->texture()->disposed());
    EXPECT_FALSE(atlas->getTexture("icon")->disposed());
    EXPECT_FALSE(own->disposed());
    // Holds even when the case disposed iconA: the image still points at its region, and the atlas
    // hands out the same region object on each request.
    EXPECT_EQ(iconA->texture(), atlas->getTexture("icon"));
  }
};

// act changes the World and check inspects the same one afterwards; name labels the case in
// failure output.
struct Case {
  const char* name;
  std::function<void(World&)> act;
  std::function<void(World&)> check;
};

class DisplayCleanUp : public testsupport::AppFixture {};

TEST_F(DisplayCleanUp, OwnershipCases) {
  const Case cases[] = {
      {"an object listed by a second owner leaves its parent when the list is emptied",
       [](World& w) {
         // The World keeps its own shared pointers to both icons, so they can still be queried
         // once the list has dropped its references.
         std::vector<std::shared_ptr<Image>> icons{w.iconA, w.iconB};
         ObjectUtils::removeArray(icons);
         EXPECT_TRUE(icons.empty());
       },
       [](World& w) {
         EXPECT_EQ(w.iconA->parent(), nullptr);
         EXPECT_EQ(w.iconB->parent(), nullptr);
         EXPECT_TRUE(w.iconA->isDisposed());
         EXPECT_TRUE(w.iconB->isDisposed());
         // Taken from the end.
         EXPECT_EQ(w.removedOrder, (std::vector<std::string>{"iconB", "iconA"}));
         // The boxes and the other picture are not the list's.
         EXPECT_EQ(w.left->numChildren(), 1);
         EXPECT_FALSE(w.ownPicture->isDisposed());
         EXPECT_FALSE(w.left->isDisposed());
       }},
      {"the same object in two lists is disposed once and the second list still empties",
       [](World& w) {
         // iconA stands in three places over two lists. The first call detaches and disposes it;
         // the second meets it twice more, already disposed, and must still empty the list without
         // logging another removal.
         std::vector<DisplayObjectPtr> first{w.iconA}, second{w.iconA, w.iconA};
         ObjectUtils::removeArray(first);
         ObjectUtils::removeArray(second);
         EXPECT_TRUE(second.empty());
       },
       [](World& w) {
         EXPECT_TRUE(w.iconA->isDisposed());
         EXPECT_EQ(w.removedOrder, (std::vector<std::string>{"iconA"}));
       }},
      {"an image of an atlas region is disposed without its region or the sheet",
       [](World& w) { ObjectUtils::disposeObject(w.iconA); },
       [](World& w) {
         EXPECT_TRUE(w.iconA->isDisposed());
         EXPECT_EQ(w.iconA->parent(), nullptr);
         // iconB shows the same region as the disposed iconA, so the region has to outlive a
         // single user.
         EXPECT_FALSE(w.iconB->isDisposed());
       }},
      {"a mixed list: display objects are disposed, other values only taken off",
       [](World& w) {
         // std::any keeps the exact type it was given, so the pointers are converted to
         // DisplayObjectPtr first; a shared_ptr<Image> inside would not match a cast to
         // DisplayObjectPtr.
         std::vector<std::any> mixed{std::any(DisplayObjectPtr(w.iconA)), std::any(7), std::any(std::string("x")),
                                     std::any(DisplayObjectPtr(w.right))};
         ObjectUtils::removeArray(mixed);
         EXPECT_TRUE(mixed.empty());
       },
       [](World& w) {
         EXPECT_TRUE(w.iconA->isDisposed());
         EXPECT_TRUE(w.right->isDisposed());
         EXPECT_TRUE(w.iconB->isDisposed());  // a disposed box disposes its children
         // Two boxes minus the disposed right one leaves left.
         EXPECT_EQ(w.panel->numChildren(), 1);
       }},
      {"a map of boxes: every value is disposed and every key deleted",
       [](World& w) {
         std::map<std::string, std::shared_ptr<Sprite>> boxes{{"l", w.left}, {"r", w.right}};
         ObjectUtils::removeDictionary(boxes);
         EXPECT_TRUE(boxes.empty());
         // Values that are plain numbers have nothing to dispose, so here the helper just erases
         // the entries.
         std::unordered_map<int, int> counts{{1, 2}, {3, 4}};
         ObjectUtils::removeDictionary(counts);
         EXPECT_TRUE(counts.empty());
       },
       [](World& w) {
         EXPECT_EQ(w.panel->numChildren(), 0);
         EXPECT_TRUE(w.left->isDisposed());
         // ownPicture was not in the map; it is disposed because its box, left, was.
         EXPECT_TRUE(w.ownPicture->isDisposed());
       }},
      {"a target: children taken off and disposed first, then the target itself",
       [](World& w) { ObjectUtils::disposeTarget(w.left); },
       [](World& w) {
         // Children go front to back, unlike removeArray, which works from the end. left comes
         // last because it is detached after its children.
         EXPECT_EQ(w.removedOrder, (std::vector<std::string>{"iconA", "own", "left"}));
         EXPECT_EQ(w.left->numChildren(), 0);
         EXPECT_TRUE(w.left->isDisposed());
         EXPECT_TRUE(w.ownPicture->isDisposed());
         EXPECT_EQ(w.panel->numChildren(), 1);
       }},
      {"a target list keeps its elements; what is no display object is passed over",
       [](World& w) {
         std::vector<std::any> targets{std::any(DisplayObjectPtr(w.iconA)), std::any(42)};
         ObjectUtils::disposeTargetList(targets);
         // Unlike removeArray, this helper leaves the list at its full length, so the caller still
         // holds pointers to disposed objects.
         EXPECT_EQ(targets.size(), 2u);
         // A dispatcher that is not a display object and a null target are both accepted; the two
         // calls pass by returning normally.
         ObjectUtils::disposeTarget(std::make_shared<platform::EventDispatcher>());
         ObjectUtils::disposeTarget(nullptr);
       },
       [](World& w) {
         EXPECT_TRUE(w.iconA->isDisposed());
         // Disposal does not travel upwards: the parent of a disposed child stays usable.
         EXPECT_FALSE(w.left->isDisposed());
       }},
      {"disposing all children empties and disposes; removing them only takes them off",
       [](World& w) {
         ObjectUtils::disposeAllChildren(w.left);
         // This overload takes a reference, the next one a shared pointer that may be empty. iconB
         // leaves right here but is not disposed.
         ObjectUtils::removeChildAllChildren(*w.right);
         ObjectUtils::removeChildAllChildren(std::shared_ptr<Sprite>());  // a caller's fault, logged
       },
       [](World& w) {
         EXPECT_EQ(w.left->numChildren(), 0);
         EXPECT_TRUE(w.iconA->isDisposed());
         EXPECT_TRUE(w.ownPicture->isDisposed());
         EXPECT_EQ(w.right->numChildren(), 0);
         EXPECT_FALSE(w.iconB->isDisposed());
       }},
      {"clearing a container releases its children unless told not to",
       [](World& w) {
         Utils::removeChildren(w.left);
         // The second argument turns disposal off; left above uses the default, which disposes.
         Utils::removeChildren(w.right, false);
         Utils::removeChildren(std::shared_ptr<Sprite>());
       },
       [](World& w) {
         EXPECT_EQ(w.left->numChildren(), 0);
         EXPECT_TRUE(w.iconA->isDisposed());
         // Each container is emptied front to back: iconA and own from left, then iconB from
         // right.
         EXPECT_EQ(w.removedOrder, (std::vector<std::string>{"iconA", "own", "iconB"}));
         EXPECT_FALSE(w.iconB->isDisposed());
       }},
      {"a child whose parent is its last owner survives its own clean-up",
       [](World& w) {
         auto lone = std::make_shared<Image>(w.own);
         // After the move below, right holds the last shared pointer to this image. Detaching it
         // drops that owner, so disposeObject must keep the object alive until it has finished.
         // raw must not be used after the call.
         Image* raw = lone.get();
         w.right->addChild(std::move(lone));
         ObjectUtils::disposeObject(raw);
         ObjectUtils::disposeTarget(static_cast<platform::DisplayObject*>(w.iconB.get()));
       },
       [](World& w) {
         // right held iconB and the lone image; both raw-pointer calls detached their object, so
         // none remain.
         EXPECT_EQ(w.right->numChildren(), 0);
         EXPECT_TRUE(w.iconB->isDisposed());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh World for each case starts removedOrder empty and keeps disposed objects from
    // leaking into the next case.
    World w;
    c.act(w);
    c.check(w);
    w.expectTexturesIntact();
  }
}

TEST_F(DisplayCleanUp, AddToPlacesTheChildOnTop) {
  World w;
  auto badge = std::make_shared<Image>(w.own);
  ObjectUtils::addTo(w.left, badge, 12, 34);
  // Index -1 asks for the last child, which is the one drawn on top.
  EXPECT_EQ(w.left->getChildAt(-1), badge);
  EXPECT_EQ(badge->x(), 12);
  EXPECT_EQ(badge->y(), 34);

  // Without a parent only the position is set; without a child nothing happens.
  auto loose = std::make_shared<Image>(w.own);
  ObjectUtils::addTo(nullptr, loose, 5, 6);
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_EQ(loose->x(), 5);
  ObjectUtils::addTo(w.left, nullptr, 1, 1);
  // iconA, ownPicture and badge make three; the null child added nothing.
  EXPECT_EQ(w.left->numChildren(), 3);

  // A child of another box moves.
  ObjectUtils::addTo(w.right, w.iconA);
  // Adding to a new parent takes the child out of the old one. With no coordinates given, x is 0
  // here.
  EXPECT_EQ(w.iconA->parent(), w.right.get());
  EXPECT_EQ(w.iconA->x(), 0);
}

}  // namespace
}  // namespace game
