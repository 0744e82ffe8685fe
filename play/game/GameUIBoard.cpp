// Game screen: which snapshot a level plays on, its configuration, the board
// container and cell layout, the deal or the restored board, and the list of
// linkable pairs with the silent re-deal.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/data/Config.h"
#include "core/data/GalleryModel.h"
#include "core/resource/IndexManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "play/game/Dealer.h"
#include "play/game/GameHooks.h"
#include "play/game/GameUI.h"
#include "play/model/GameModel.h"
#include "play/model/LinkablePairFinder.h"
#include "play/view/Item.h"

namespace play {

// ---- snapshot ----

void GameUI::initCurrentLevel() {
    // Picks the record this level plays on and leaves it in currentLevel, then reports special and
    // rewards levels to the play-count hooks. InitGame's later steps read the level type, gallery
    // and stored tiles from that record.
    Save& player = SaveModel::GetPlayer();
    // Level 1 plays a private copy of the guide level. The early return leaves the player's
    // snapshot as it is and skips the play-count hooks below.
    if (player.level == 1) {
        currentLevel = std::make_shared<CurrentLevel>(::Config::Instance().GetGuideLevelConfig());
        return;
    }
    const CurrentLevelPtr stored = player.currentLevel;
    if (stored->CurGameLevelType == GameLevelType::SPECIAL) {
        // A special level gets a separate record with only level, photo and type filled in, so the
        // tiles and bomb state of the stored snapshot are not carried over.
        currentLevel = std::make_shared<CurrentLevel>();
        currentLevel->level = stored->level;
        currentLevel->curPhoto = stored->curPhoto;
        currentLevel->CurGameLevelType = stored->CurGameLevelType;
    } else {
        // Photo and type are refreshed before the level check, so a snapshot that is kept also
        // follows the player's present choice.
        stored->curPhoto = player.curPhoto;
        stored->CurGameLevelType = player.CurGameLevelType;
        // A snapshot of another level cannot be resumed. With 7 stored and the player on 8, a new
        // record replaces it in the save. In both branches currentLevel then points to the
        // player's own record, so a later write such as galleryId in CreateItems reaches the save
        // data too.
        if (stored->level != player.level) {
            auto fresh = std::make_shared<CurrentLevel>();
            fresh->level = player.level;
            fresh->curPhoto = player.curPhoto;
            fresh->CurGameLevelType = player.CurGameLevelType;
            fresh->ShownRewardsLevel = player.ShownRewardsLevel;
            player.currentLevel = fresh;
            currentLevel = fresh;
        } else {
            currentLevel = stored;
        }
    }
    if (currentLevel->CurGameLevelType == GameLevelType::SPECIAL) {
        GameHooks::Get().specailLevelPlaySum();
        std::string topic;
        if (currentLevel->curPhoto) {
            if (auto data = ::Config::Instance().GetSpecailNameConfigById(currentLevel->curPhoto->OneLevelCategory)) {
                topic = data->SpecailName;
            }
        }
        // Strips whitespace from the topic, so "Big Cats" is reported as "BigCats". The unsigned
        // char parameter matters: std::isspace is undefined for negative char values, which
        // non-ASCII names can contain. Without a photo or a config entry the topic stays empty.
        std::erase_if(topic, [](unsigned char c) { return std::isspace(c) != 0; });
        GameHooks::Get().subSpecailLevelPlaySum(topic);
    } else if (currentLevel->CurGameLevelType == GameLevelType::REWARDS) {
        GameHooks::Get().rewardLevelPlaySum();
    }
}

// ---- set-up ----

void GameUI::InitGame() {
    GameHooks::Get().addStartGameCount();
    InitScore();
    // The order from here on is fixed. InitConfig sets row, col and the size id, InitLevel uses
    // that id to choose the container, InitStartPos measures the container, CreateItems places
    // tiles by those measures, and CheckHaveCanLink searches the finished grid.
    InitConfig();
    InitLevel();
    RefreshGold(-1);
    InitStartPos();
    InitTime();
    CreateItems();
    CheckHaveCanLink();
    // Passing false shows no hint yet and only starts the idle countdown.
    if (SaveModel::GetPlayer().level > 1) AutoHint(false);
    Guide();
}

void GameUI::InitConfig() {
    nowLevel = SaveModel::GetPlayer().level;
    config = ::Config::Instance().GetLevelConfigByLevel(nowLevel);
    const LevelSize size = ::Config::Instance().GetLevelSizeConfigById(config.size);
    // row and col count the playable cells only. The grid built later adds an empty ring around
    // them, so it spans indices 0 to row + 1 and 0 to col + 1.
    row = size.row;
    col = size.col;
    haveBomb = config.haveBomb;
    moveType = config.moveType == 5 ? 0 : config.moveType;
    if (nowLevel >= 2) {
        // One draw decides both flags, so from level 2 on exactly one of them is set: 50 gives the
        // rocket, 49 the black hole.
        const int r = engine::Random::Range(0, 100);
        haveRocket = r >= 50;
        haveBlackHole = r < 50;
    }
}

void GameUI::InitLevel() {
    engine::Node* rootNode = Root();
    if (rootNode == nullptr) return;
    engine::Node* content = rootNode->Find("ItemContent" + config.size);
    if (content == nullptr) {
        engine::LogWarning("No board container ItemContent" + config.size + "; using ItemContent1");
        content = rootNode->Find("ItemContent1");
    }
    // Hides all four containers before showing the chosen one, which is normally among them; the
    // other order would hide it again.
    for (int k = 1; k <= 4; ++k) {
        if (auto* node = rootNode->Find("ItemContent" + std::to_string(k))) node->SetActive(false);
    }
    itemContent = content;
    if (content) content->SetActive(true);
    if (auto* text = levelText.Get()) text->SetText(std::to_string(nowLevel));
    SetBackground();
}

void GameUI::InitStartPos() {
    // The layout works in the container's own space, centred on its pivot.
    const engine::Vec2 size = itemContent ? itemContent->Size() : engine::Vec2{};
    // The tile size comes from the container's width alone. A missing container or a zero column
    // count gives 0 instead of a bad read or a division by zero.
    itemSize = col > 0 ? size.x / static_cast<float>(col) : 0;
    // The origin is the centre of ring cell (0,0), half a tile outside the top left corner. With a
    // width of 800 and 8 columns, itemSize is 100 and startX is -450, so column 1 is centred at
    // -350 and its left edge meets the container's at -400.
    startX = -size.x / 2 - itemSize / 2;
    startY = size.y / 2 + itemSize / 2;
}

engine::Vec3 GameUI::GetItemPos(int i, int j) const {
    float x = startX + itemSize * static_cast<float>(j);
    float y = startY - itemSize * static_cast<float>(i);
    // Ring cells are pulled a quarter tile towards the board. In the 800-wide example column 0
    // moves from -450 to -425. Hint line pieces take their cell's position, so a path around the
    // outside runs closer to the tiles.
    if (j == 0) x += itemSize / 4;
    if (j == col + 1) x -= itemSize / 4;
    if (i == 0) y -= itemSize / 4;
    if (i == row + 1) y += itemSize / 4;
    return {x, y, 0};
}

void GameUI::CreateItems() {
    oriItems.clear();
    int gallery = currentLevel->galleryId;
    // A locked gallery is treated like an unset one and replaced by a random draw. The result is
    // written back to the record below, so the stored tile types keep the picture set they were
    // dealt with.
    if (!SaveModel::IsGalleryUnlock(gallery)) gallery = -1;
    if (gallery == -1) gallery = GalleryModel::GetRandomGallery();
    // A new level has no set yet (-1): the line names the one it plays with.
    engine::LogInfo("galleryId " + std::to_string(gallery) + (gallery == currentLevel->galleryId ? "" : " (drawn)"));
    galleryId = gallery;
    currentLevel->galleryId = gallery;

    const int cols = col + 2;
    // Reads galleryId, so it must come after the assignment above. The result starts as the type
    // itself, which means a lookup that writes nothing leaves the type unchanged.
    const auto fold = [this](int type) {
        int folded = type;
        GalleryModel::GetImgByType(galleryId, type, folded);
        return folded;
    };
    const bool resume = Dealer::IsResumable(currentLevel->itemTypeList, row, col, fold);
    if (!resume && !currentLevel->itemTypeList.empty()) {
        engine::LogWarning("The stored board does not fit this level; dealing a new one");
    }
    // -1 matches no cell in the loop below, so no tile is marked unless a bomb position is set.
    int bombRow = -1, bombCol = -1;
    if (!resume) {
        ModType();
        if (haveBomb) {
            bombCol = engine::Random::Range(1, col);
            bombRow = engine::Random::Range(1, row);
        }
    } else if (haveBomb && currentLevel->bobmPos >= 0) {
        // bobmPos is a flat index over the full width, ring included. With col 8, cols is 10, and
        // position 34 is row 3, column 4.
        bombRow = currentLevel->bobmPos / cols;
        bombCol = currentLevel->bobmPos % cols;
    }

    itemList.clear();
    std::size_t next = 0;
    for (int i = 0; i <= row + 1; ++i) {
        itemList.emplace_back();
        for (int j = 0; j <= col + 1; ++j) {
            int type = Item::TYPE_EMPTY;
            if (resume) {
                // The stored list covers the ring as well, so it is indexed with the full width,
                // unlike typeList, which holds inner cells only.
                type = currentLevel->itemTypeList[std::size_t(i * cols + j)];
            } else if (i != 0 && j != 0 && i != row + 1 && j != col + 1 && next < typeList.size()) {
                // A new deal fills inner cells row by row. Ring cells, and inner cells left over
                // once typeList runs out, stay empty.
                type = typeList[next++];
            }
            const bool isBomb = i == bombRow && j == bombCol;
            ItemRef cell = CreateItem(i, j, type, isBomb);
            // An empty handle is stored too, so that itemList[i][j] keeps matching slot (i, j)
            // when a tile could not be built.
            itemList.back().push_back(cell);
            oriItems.push_back(cell);
            if (isBomb) bombItem = cell;
        }
    }
    SaveBoard();
}

GameUI::ItemRef GameUI::CreateItem(int i, int j, int type, bool isBomb) {
    engine::Node* content = itemContent.Get();
    if (content == nullptr) return {};
    auto built = engine::TemplateLoader::Load(IndexManager::Instance().getPrefabPath("GameItem"));
    if (!built) return {};
    built->SetName("GameItem");
    engine::Node* node = content->AddChild(std::move(built));
    node->SetLocalPosition(GetItemPos(i, j));
    Item* item = node->AddComponent<Item>();
    item->IsBomb(isBomb, currentLevel->bobmTime);
    item->SetItemSize(itemSize);
    item->SetItemType(galleryId, type);
    // shared_from_this needs the screen to be owned by a shared_ptr already, so tiles cannot be
    // built from the constructor.
    item->gameUI = std::static_pointer_cast<GameUI>(shared_from_this());
    item->pos = Point(i, j);
    item->hasItem = type != Item::TYPE_EMPTY;
    return item;
}

void GameUI::ModType() { typeList = Dealer::ModType(row, col, config.typeSize, haveRocket, haveBlackHole); }

// ---- linkable pairs and the re-deal ----

void GameUI::CheckHaveCanLink() {
    // Tiles are still changing during a shuffle or special removal, so the search is put off and
    // canLinkList keeps its old content until a later call.
    if (InShuffle || specialRunning > 0) {
        // Rebuilt when the running shuffle or special removal has ended.
        canLinkStale = true;
        return;
    }
    canLinkStale = false;
    LinkablePairFinder finder;
    std::vector<LinkPair> pairs;
    const auto typeOf = [](const ItemRef& cell) { return cell ? cell->itemType : Item::TYPE_EMPTY; };
    // Repeats until a pair exists or the board is finished. If maxSilentRedeals were 3, the first
    // three failed searches would each reshuffle and the fourth would go to MakePlayable; the list
    // is searched again after either.
    for (int redeal = 0;; ++redeal) {
        finder.Find(itemList, typeOf, pairs);
        canLinkList.clear();
        for (const LinkPair& pair : pairs) {
            canLinkList.push_back({itemList[std::size_t(pair.first.x)][std::size_t(pair.first.y)],
                                   itemList[std::size_t(pair.second.x)][std::size_t(pair.second.y)]});
        }
        if (!canLinkList.empty() || GameModel::IsFinish(itemList)) return;
        engine::LogInfo("需要洗牌");
        ++silentRedeals_;
        if (redeal < maxSilentRedeals) {
            Redeal();
        } else if (!MakePlayable()) {
            engine::LogError("The board cannot be made playable");
            return;
        }
    }
}

void GameUI::Redeal() {
    // Collects the types still on the board, shuffles them and deals them back to the same
    // occupied cells. The count of each type is unchanged, so tiles that could be paired off
    // before still can be.
    typeList.clear();
    for (const auto& rowCells : itemList) {
        for (const ItemRef& cell : rowCells) {
            if (cell && cell->hasItem) typeList.push_back(cell->itemType);
        }
    }
    Dealer::RandomSort1(typeList);
    oriItems.clear();
    std::size_t next = 0;
    for (const auto& rowCells : itemList) {
        for (const ItemRef& cell : rowCells) {
            if (cell && cell->hasItem && next < typeList.size()) cell->SetItemType(galleryId, typeList[next++]);
            oriItems.push_back(cell);
        }
    }
    // Selections are dropped because a selected tile may now show another type.
    for (const ItemRef& cell : oriItems) {
        if (cell) cell->CancleClick();
    }
}

bool GameUI::MakePlayable() {
    // tiles and types share one index in row order. Every slot before the second tile is empty
    // except the first tile's, so those two can be joined with at most one turn: (1,5) and (2,3)
    // connect along row 1 and down column 3. A matching type on that pair is enough for a link.
    std::vector<Item*> tiles;
    std::vector<int> types;
    for (const auto& rowCells : itemList) {
        for (const ItemRef& cell : rowCells) {
            if (cell && cell->hasItem) {
                tiles.push_back(cell.Get());
                types.push_back(cell->itemType);
            }
        }
    }
    if (!Dealer::PairFirstTwo(types)) return false;
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        if (tiles[k]->itemType != types[k]) tiles[k]->SetItemType(galleryId, types[k]);
    }
    return true;
}

void GameUI::ResetCard(bool anim) {
    Redeal();
    if (!anim) {
        CheckHaveCanLink();
        return;
    }
    // The shuffle's fly-around belongs to the props; until it exists the new deal stands at once.
    InShuffle = false;
    // Must follow the reset of InShuffle; with the flag still set, this call would only mark the
    // list stale.
    CheckHaveCanLink();
}

// ---- saves ----

void GameUI::SaveBoard() {
    // A special level plays on a record of its own: its board never replaces the
    // stored normal level's snapshot.
    if (currentLevel->CurGameLevelType == GameLevelType::SPECIAL) return;
    SaveModel::Board board;
    board.reserve(itemList.size());
    for (const auto& rowCells : itemList) {
        auto& out = board.emplace_back();
        out.reserve(rowCells.size());
        for (const ItemRef& cell : rowCells) {
            SaveModel::BoardCell saved;
            // A cell without a tile still adds a default entry, so the later cells keep their
            // positions in the saved grid.
            if (const Item* item = cell.Get()) {
                saved.hasItem = item->hasItem;
                saved.itemType = item->itemType;
                saved.isBomb = item->isBomb;
                saved.bombSeconds = item->nowSec;
            }
            out.push_back(saved);
        }
    }
    SaveModel::ResetItemList(board);
}

void GameUI::ClearSavedBoard() {
    if (currentLevel->CurGameLevelType == GameLevelType::SPECIAL) return;
    SaveModel::ResetItemList(nullptr);
}

void GameUI::SaveBombSeconds(int seconds) {
    if (currentLevel->CurGameLevelType == GameLevelType::SPECIAL) return;
    // Written to the player's record, not to currentLevel, which on level 1 is a separate copy.
    SaveModel::GetPlayer().currentLevel->bobmTime = seconds;
    SaveModel::ForceStorageSave();
}

}  // namespace play
