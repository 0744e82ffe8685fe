// The fixed list of pictures. Level photos mix every theme; rewards are the
// showiest themes; special photos follow their topic and sub-topic.
#include "tools/photos/PhotoCatalog.h"

#include "engine/base/Random.h"

namespace art {
namespace {

// Lists the pictures to make and paints them one at a time. BuildPhotoCatalog gives each themed
// job a path, a variant and a seed derived from its group and id; the two placeholders carry flags
// instead. PaintJob seeds the random source from the job and hands the canvas to a placeholder
// painter or to PaintPhoto, which dispatches on the theme. A picture therefore depends on its own
// job and not on which jobs ran before it.
constexpr int kFullWidth = 1080, kFullHeight = 1920;

std::uint64_t SeedFor(int group, int id) {
    // Group fills the upper half and id the lower, so pairs with non-negative ids stay distinct.
    // The shifts and odd multipliers below are reversible, so two such pairs never share a seed.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ (static_cast<std::uint64_t>(group) << 32) ^ static_cast<std::uint64_t>(id);
    h ^= h >> 33; h *= 0xff51afd7ed558ccdULL; h ^= h >> 33; h *= 0xc4ceb9fe1a85ec53ULL; h ^= h >> 33;
    return h;
}

void AddPhoto(std::vector<PhotoJob>& jobs, const std::string& folder, int id, Theme theme, int variant, int group) {
    PhotoJob job;
    job.path = folder + "photo_" + std::to_string(id) + ".jpg";
    job.previewPath = folder + "photo_" + std::to_string(id) + "_preview.jpg";
    job.theme = theme;
    job.variant = variant;
    job.seed = SeedFor(group, id);
    jobs.push_back(job);
}

}  // namespace

std::vector<PhotoJob> BuildPhotoCatalog() {
    std::vector<PhotoJob> jobs;
    // One counter per theme, indexed by the enum value; the twelve themes fit in 16 slots.
    int used[16] = {};
    // Returns the count before raising it, so variants start at 0 and run on across the loops
    // below. Flowers takes 0 to 7 in the level photos and continues with 8 in the rewards.
    // Inserting a photo shifts the variant of later photos with that theme.
    auto next = [&](Theme t) { return used[static_cast<int>(t)]++; };

    static const Theme levelOrder[] = {Theme::Mountains, Theme::Beaches, Theme::Sunsets, Theme::Flowers,
                                       Theme::Lakes,     Theme::Islands, Theme::Night,   Theme::Abstract,
                                       Theme::Deserts,   Theme::Waves,   Theme::Clouds,  Theme::Flowers};
    // Four rounds of the twelve-entry order, in which Flowers appears twice.
    for (int id = 0; id < 48; ++id) {
        const Theme t = levelOrder[id % 12];
        AddPhoto(jobs, "Images/Photos/Level/", id, t, next(t), 1);
    }
    static const Theme rewardOrder[] = {Theme::Flowers, Theme::Sunsets, Theme::Abstract, Theme::Flowers, Theme::Sunsets,
                                        Theme::Abstract, Theme::Flowers, Theme::Abstract, Theme::Sunsets, Theme::Flowers};
    for (int i = 0; i < 10; ++i) {
        const Theme t = rewardOrder[i];
        AddPhoto(jobs, "Images/Photos/Rewards/", 100 + i, t, next(t), 2);
    }
    static const Theme special[3][3] = {{Theme::Mountains, Theme::Lakes, Theme::Deserts},
                                        {Theme::Beaches, Theme::Islands, Theme::Waves},
                                        {Theme::Sunsets, Theme::Night, Theme::Clouds}};
    for (int topic = 1; topic <= 3; ++topic)
        for (int sub = 1; sub <= 3; ++sub)
            for (int k = 0; k < 5; ++k) {
                const Theme t = special[topic - 1][sub - 1];
                // Ids run from 200 to 244 without gaps, 15 per topic and 5 per sub-topic: topic 2,
                // sub 3, k 4 gives 200 + 15 + 10 + 4 = 229.
                AddPhoto(jobs, "Images/Photos/Special/", 200 + (topic - 1) * 15 + (sub - 1) * 5 + k, t, next(t), 3);
            }
    for (int n = 0; n < 20; ++n) {
        PhotoJob job;
        job.path = "Images/Bg/photo_bg_" + std::to_string(n) + ".jpg";
        job.previewPath = "Images/Bg/photo_bg_preview_" + std::to_string(n) + ".jpg";
        job.theme = Theme::Background;
        // Backgrounds use their own number as variant and leave the theme counters alone.
        job.variant = n;
        job.seed = SeedFor(4, n);
        jobs.push_back(job);
    }
    PhotoJob card;
    card.path = "Images/Common/photo_default.png";
    card.format = PhotoFormat::Card;
    // This flag makes PaintJob ignore the theme, which keeps its default.
    card.placeholderCard = true;
    jobs.push_back(card);
    PhotoJob plain;
    plain.path = "Images/Bg/photo_default.jpg";
    plain.format = PhotoFormat::Plain;
    plain.placeholderBackground = true;
    jobs.push_back(plain);
    return jobs;
}

Canvas PaintJob(const PhotoJob& job) {
    // Has to precede the painters, since they take their draws from this source.
    engine::Random::Seed(job.seed);
    if (job.placeholderCard) {
        Canvas c(kFullWidth / 3, kFullHeight / 3);
        PaintDefaultCard(c);
        return c;
    }
    Canvas c(kFullWidth, kFullHeight);
    if (job.placeholderBackground) PaintDefaultBackground(c);
    else PaintPhoto(c, job.theme, job.variant);
    return c;
}

// The variant passes through unchanged, and the cases cover every Theme value. A new theme needs a
// case here, or its canvas stays as it was.
void PaintPhoto(Canvas& c, Theme theme, int variant) {
    switch (theme) {
        case Theme::Mountains: PaintMountains(c, variant); break;
        case Theme::Lakes: PaintLakes(c, variant); break;
        case Theme::Deserts: PaintDeserts(c, variant); break;
        case Theme::Beaches: PaintBeaches(c, variant); break;
        case Theme::Islands: PaintIslands(c, variant); break;
        case Theme::Waves: PaintWaves(c, variant); break;
        case Theme::Sunsets: PaintSunsets(c, variant); break;
        case Theme::Night: PaintNight(c, variant); break;
        case Theme::Clouds: PaintCloudscape(c, variant); break;
        case Theme::Flowers: PaintFlowers(c, variant); break;
        case Theme::Abstract: PaintAbstract(c, variant); break;
        case Theme::Background: PaintBackground(c, variant); break;
    }
}

}  // namespace art
