// Checks the game's recordings: the catalogue names every sound identifier
// with the right loop flag and the agreed sharing of the fans' voices, and
// each recording decodes, has a length fit for its use, does not clip, keeps
// its high frequencies soft and starts, ends or wraps around without a click.

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

const std::string kDir = SOUNDS_DIR;

// The expected side of the catalogue checks: an id has to be both here and in the catalogue, so
// adding or removing a track means changing both.
const std::vector<std::string> kMusic = {
    "MUSIC_WELCOME", "MUSIC_INGAME1", "MUSIC_INGAME2", "MUSIC_INGAME3", "MUSIC_INGAME4",
    "MUSIC_INGAME5", "MUSIC_INGAME6", "MUSIC_YOUWIN",  "MUSIC_GAMEOVER",
};

// In number order, 0 to 106.
const std::vector<std::string> kSounds = {
    "SOUND_WATCH",     "SOUND_TENSED",    "SOUND_CRY",        "SOUND_CLAP",     "SOUND_LAUGH",
    "SOUND_SOB",       "SOUND_CLICK",     "SOUND_DROP",       "SOUND_SELECTION", "SOUND_LEVELUP",
    "SOUND_STAR1",     "SOUND_STAR2",     "SOUND_STAR3",      "SOUND_PERFECT",  "SOUND_SUPERB",
    "SOUND_ACTION",    "SOUND_CAMERA",    "SOUND_LIGHTS",     "SOUND_NICE",     "SOUND_KISS",
    "SOUND_CLAPPER",   "SOUND_WHEEL",     "SOUND_SWICH",      "SOUND_CAR",      "SOUND_DOPEN",
    "SOUND_DCLOSE",    "SOUND_RIGHT",     "SOUND_WRONG",      "SOUND_SWISH",    "SOUND_PCLICK",
    "SOUND_BCLICK",    "SOUND_ALERT",     "SOUND_COUNTDOWN",  "SOUND_POPAPPEAR", "SOUND_CAMAPPEAR",
    "SOUND_GIFT",      "SOUND_DONE",      "SOUND_ROLL",       "SOUND_BSHAKE",   "SOUND_OPTAPPEAR",
    "SOUND_TRAVEL",    "SOUND_SURPRISE",  "SOUND_SPARKLE",    "SOUND_CAMERA1",  "SOUND_FOCUS",
    "SOUND_CARLEFT",   "SOUND_CROWD",     "SOUND_CCLAP",      "SOUND_CHAPPY",   "SOUND_CUNHAPPY",
    "SOUND_ENTRY",     "SOUND_BREAK",     "SOUND_ADD",        "SOUND_FLIP",     "SOUND_TALK",
    "SOUND_DISAPPEAR", "SOUND_CUST1",     "SOUND_TENSED1",    "SOUND_ANGRY1",   "SOUND_LAUGH1",
    "SOUND_CUST2",     "SOUND_TENSED2",   "SOUND_ANGRY2",     "SOUND_LAUGH2",   "SOUND_CUST3",
    "SOUND_TENSED3",   "SOUND_ANGRY3",    "SOUND_LAUGH3",     "SOUND_CUST4",    "SOUND_TENSED4",
    "SOUND_ANGRY4",    "SOUND_LAUGH4",    "SOUND_SHAKE",      "SOUND_DIAG1",    "SOUND_DIAG2",
    "SOUND_DIAG3",     "SOUND_DIAG4",     "SOUND_FLIP1",      "SOUND_CAMAPPEAR1", "SOUND_CAMCLICK",
    "SOUND_HORN",      "SOUND_SCORE",     "SOUND_BEEP",       "SOUND_CUST5",    "SOUND_TENSED5",
    "SOUND_ANGRY5",    "SOUND_LAUGH5",    "SOUND_CUST6",      "SOUND_TENSED6",  "SOUND_ANGRY6",
    "SOUND_LAUGH6",    "SOUND_CUST7",     "SOUND_TENSED7",    "SOUND_ANGRY7",   "SOUND_LAUGH7",
    "SOUND_CUST8",     "SOUND_TENSED8",   "SOUND_ANGRY8",     "SOUND_LAUGH8",   "SOUND_CUST9",
    "SOUND_TENSED9",   "SOUND_ANGRY9",    "SOUND_LAUGH9",     "SOUND_CUST10",   "SOUND_TENSED10",
    "SOUND_ANGRY10",   "SOUND_LAUGH10",
};

// Compared by whole name: SOUND_LAUGH loops, but a fan's SOUND_LAUGH1 does not.
const std::set<std::string> kLooping = {"SOUND_CRY",   "SOUND_CLAP",  "SOUND_LAUGH", "SOUND_SOB",
                                        "SOUND_WHEEL", "SOUND_ALERT", "SOUND_CROWD"};

// The director's spoken lines are whole sentences, longer than other one-shots.
const std::set<std::string> kSpeech = {"SOUND_DIAG1", "SOUND_DIAG2", "SOUND_DIAG3", "SOUND_DIAG4"};

// Fans that share a voice set; the four sets differ.
const std::vector<std::vector<int>> kVoiceSets = {{1, 5, 6}, {2, 7}, {3, 8}, {4, 9, 10}};
// Prefixes, completed by a fan's number: "SOUND_CUST" and 7 give SOUND_CUST7.
const std::vector<std::string> kFanVoices = {"SOUND_CUST", "SOUND_TENSED", "SOUND_ANGRY", "SOUND_LAUGH"};

// A missing file or malformed JSON gives a null value instead of an exception. This matters
// because the list of recordings is built from the catalogue while tests are being registered,
// before any test could report the failure.
nlohmann::json loadCatalogue() {
  std::ifstream in(kDir + "/catalogue.json");
  if (!in) return nullptr;
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception&) {
    return nullptr;
  }
}

const nlohmann::json& catalogue() {
  // Read on the first call and then shared by the tests and by cases().
  static const nlohmann::json cat = loadCatalogue();
  return cat;
}

// Gives an empty string when the part, the id or a textual "file" is missing. The contains checks
// must come first, because indexing a constant JSON object with an absent key is undefined.
std::string fileOf(const std::string& part, const std::string& id) {
  const auto& cat = catalogue();
  if (!cat.is_object() || !cat.contains(part) || !cat[part].contains(id)) return {};
  const auto& e = cat[part][id];
  return e.contains("file") && e["file"].is_string() ? e["file"].get<std::string>() : std::string();
}

bool isFanVoice(const std::string& id) {
  for (const auto& prefix : kFanVoices) {
    // The digit after the prefix is what tells the fans' voices from the general effects:
    // SOUND_LAUGH3 is a fan voice, SOUND_LAUGH and SOUND_TENSED are not. The size check guards the
    // index that follows it.
    if (id.rfind(prefix, 0) == 0 && id.size() > prefix.size() &&
        std::isdigit(static_cast<unsigned char>(id[prefix.size()])))
      return true;
  }
  return false;
}

TEST(SoundCatalogue, NamesEveryIdentifierOnceWithFileAndLoopFlag) {
  const auto& cat = catalogue();
  // Fatal checks, since the loops below index into these objects.
  ASSERT_TRUE(cat.is_object()) << "cannot read " << kDir << "/catalogue.json";
  ASSERT_TRUE(cat.contains("music") && cat["music"].is_object());
  ASSERT_TRUE(cat.contains("sounds") && cat["sounds"].is_object());
  for (const auto& [part, names] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{{"music", kMusic}, {"sounds", kSounds}}) {
    std::set<std::string> expected(names.begin(), names.end());
    std::set<std::string> listed;
    // Goes through what the catalogue lists and rejects unknown ids; the loop after it goes
    // through the expected ids and finds the ones left out. Together they make the two sets equal.
    for (const auto& [id, entry] : cat[part].items()) {
      listed.insert(id);
      EXPECT_TRUE(expected.count(id)) << part << " lists unknown identifier " << id;
      ASSERT_TRUE(entry.is_object()) << id;
      ASSERT_TRUE(entry.contains("file") && entry["file"].is_string()) << id << " has no file";
      ASSERT_TRUE(entry.contains("loop") && entry["loop"].is_boolean()) << id << " has no loop flag";
      const std::string file = entry["file"];
      // The length check comes first because substr would be given a wrapped-around start for a
      // shorter name; it also refuses a bare ".ogg".
      EXPECT_TRUE(file.size() > 4 && file.substr(file.size() - 4) == ".ogg") << id << ": " << file;
      EXPECT_EQ(file.find('/'), std::string::npos) << id << ": files live directly in assets/sounds";
    }
    for (const auto& id : expected) EXPECT_TRUE(listed.count(id)) << part << " lacks " << id;
  }
}

TEST(SoundCatalogue, LoopFlagsFollowTheLoopingList) {
  const auto& cat = catalogue();
  ASSERT_TRUE(cat.is_object());
  for (const auto& id : kMusic) {
    ASSERT_TRUE(cat["music"].contains(id)) << id;
    EXPECT_TRUE(cat["music"][id]["loop"].get<bool>()) << id << ": every track loops";
  }
  for (const auto& id : kSounds) {
    ASSERT_TRUE(cat["sounds"].contains(id)) << id;
    EXPECT_EQ(cat["sounds"][id]["loop"].get<bool>(), kLooping.count(id) == 1) << id;
  }
}

TEST(SoundCatalogue, FansShareFourVoiceSetsAndNothingElseIsShared) {
  ASSERT_TRUE(catalogue().is_object());
  // Maps each file to the ids that use it. An id without a file ends up under the empty name,
  // which the loop over users reports.
  std::map<std::string, std::vector<std::string>> users;
  for (const auto& id : kMusic) users[fileOf("music", id)].push_back(id);
  for (const auto& id : kSounds) users[fileOf("sounds", id)].push_back(id);

  for (const auto& prefix : kFanVoices) {
    std::set<std::string> setFiles;
    for (const auto& fans : kVoiceSets) {
      const std::string first = fileOf("sounds", prefix + std::to_string(fans[0]));
      for (int fan : fans) EXPECT_EQ(fileOf("sounds", prefix + std::to_string(fan)), first) << prefix << fan;
      setFiles.insert(first);
    }
    // Two sets that named the same file would collapse into one element and leave fewer than four.
    EXPECT_EQ(setFiles.size(), kVoiceSets.size()) << prefix << ": the four voice sets must sound different";
  }
  for (const auto& [file, ids] : users) {
    EXPECT_FALSE(file.empty());
    // True only if all users of the file are fan voices. If SOUND_LAUGH and SOUND_LAUGH1 shared a
    // file, this would be false, and both the sharing and the fan voice among the users would be
    // reported.
    bool fan = std::all_of(ids.begin(), ids.end(), isFanVoice);
    if (!fan) {
      EXPECT_EQ(ids.size(), 1u) << file << " is shared by " << ids.front() << " and " << ids.back();
    }
    for (const auto& id : ids) {
      EXPECT_EQ(isFanVoice(id), fan) << file << " mixes fan voices with " << id;
    }
  }
  // 10 fans, 4 voices each, recorded as 4 sets of 4.
  std::set<std::string> fanFiles;
  for (int fan = 1; fan <= 10; ++fan)
    for (const auto& prefix : kFanVoices) fanFiles.insert(fileOf("sounds", prefix + std::to_string(fan)));
  // Catches sharing across kinds of voice, which the comparison per prefix can't see: if
  // SOUND_CUST1's set used the same file as SOUND_ANGRY1's, each prefix would still have four
  // files, but the total would be 15.
  EXPECT_EQ(fanFiles.size(), 16u);
}

// --- the recordings themselves ------------------------------------------------

struct Decoded {
  // Empty unless opening or decoding failed. After a failure midway, the samples read so far stay
  // in mono.
  std::string error;
  long rate = 0;
  int channels = 0;
  float peak = 0;            // largest sample magnitude over all channels
  std::vector<float> mono;   // channels averaged
  // mono has one value per moment whatever the number of channels, so 88200 values at 44100 Hz are
  // 2 s. A rate of 0, left when the file could not be opened, gives 0.
  double seconds() const { return rate ? double(mono.size()) / double(rate) : 0.0; }
};

Decoded decode(const std::string& path) {
  Decoded d;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    d.error = "cannot open or not Ogg Vorbis";
    return d;
  }
  const vorbis_info* vi = ov_info(&vf, -1);
  d.rate = vi->rate;
  d.channels = vi->channels;
  int section = 0;
  float** pcm = nullptr;
  for (;;) {
    // Returns the number of samples per channel, at most 4096, 0 at the end, or a negative code.
    // Fewer than asked for is normal, so only 0 ends the loop.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      // A gap in the data is not fatal to the decoder; reading goes on after it.
      if (n == OV_HOLE) continue;
      d.error = "decoding failed";
      break;
    }
    for (long i = 0; i < n; ++i) {
      float sum = 0;
      for (int c = 0; c < d.channels; ++c) {
        sum += pcm[c][i];
        // Taken per channel before averaging: samples of 0.9 and -0.9 average to 0, but the peak
        // is 0.9.
        d.peak = std::max(d.peak, std::fabs(pcm[c][i]));
      }
      d.mono.push_back(sum / float(d.channels));
    }
  }
  // Reached both at the end of the stream and after a decoding error, and closes the file too.
  ov_clear(&vf);
  return d;
}

const Decoded& recording(const std::string& file) {
  // Several tests look at the same file, so it is decoded once per run. References into a std::map
  // stay valid when others are added, so handing one out is sound.
  static std::map<std::string, Decoded> cache;
  auto it = cache.find(file);
  if (it == cache.end()) it = cache.emplace(file, decode(kDir + "/" + file)).first;
  return it->second;
}

double rms(const std::vector<float>& x, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count && i < x.size(); ++i) sum += double(x[i]) * x[i];
  // Divides by the count asked for, even where the range runs past the end, so samples beyond it
  // weigh in as silence.
  return count ? std::sqrt(sum / double(count)) : 0.0;
}

// Amplitude to decibels: 1 gives 0 and 0.1 gives -20. The floor turns complete silence into -240
// instead of minus infinity, so comparisons still work.
double dB(double v) { return 20.0 * std::log10(std::max(v, 1e-12)); }

// Share of the energy above about 8 kHz: two passes of a second-order
// Butterworth high-pass, which is steep enough to leave the mids out.
double highShare(const std::vector<float>& x, double rate) {
  const double w0 = 2 * M_PI * 8000.0 / rate, alpha = std::sin(w0) / std::sqrt(2.0), c = std::cos(w0);
  const double a0 = 1 + alpha;
  // All coefficients are divided by a0 here, so the recurrence below needs no division per sample.
  const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  std::vector<double> y(x.begin(), x.end());
  for (int pass = 0; pass < 2; ++pass) {
    // The filter's memory is cleared for each pass, as the second one filters the first one's
    // output from its beginning.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : y) {
      double out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      // The order matters: the older values move back before the newer ones replace them, and v is
      // overwritten only after x1 has taken the unfiltered input.
      x2 = x1, x1 = v, y2 = y1, y1 = out, v = out;
    }
  }
  double high = 0, all = 0;
  for (size_t i = 0; i < x.size(); ++i) high += y[i] * y[i], all += double(x[i]) * x[i];
  // A recording without any energy counts as having none up high, which avoids dividing by 0.
  return all > 0 ? high / all : 0.0;
}

enum class Kind { Music, Loop, OneShot, Speech };

struct Case {
  std::string file;
  Kind kind;
};

// One case per file rather than per id, so a voice shared by several fans is checked once. The
// first id that names a file settles its kind, with music going first. Ids without a file are
// passed over, since the catalogue tests report them.
std::vector<Case> cases() {
  std::map<std::string, Kind> kinds;
  for (const auto& id : kMusic) {
    const std::string f = fileOf("music", id);
    if (!f.empty()) kinds[f] = Kind::Music;
  }
  for (const auto& id : kSounds) {
    const std::string f = fileOf("sounds", id);
    if (f.empty() || kinds.count(f)) continue;
    kinds[f] = kLooping.count(id) ? Kind::Loop : kSpeech.count(id) ? Kind::Speech : Kind::OneShot;
  }
  std::vector<Case> out;
  for (const auto& [f, k] : kinds) out.push_back({f, k});
  return out;
}

// googletest finds this by argument type and shows the file name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }

// Test names may hold only letters, digits and underscores, and must be unique. Files that differ
// only in punctuation, such as a-b.ogg and a_b.ogg, would both become a_b.
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string n = info.param.file.substr(0, info.param.file.rfind('.'));
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

class Recording : public testing::TestWithParam<Case> {
 protected:
  const Decoded& rec() {
    const Decoded& d = recording(GetParam().file);
    // Non-fatal checks, because the fatal ones can only be used in functions returning void. The
    // calling test goes on with whatever was decoded.
    EXPECT_TRUE(d.error.empty()) << GetParam().file << ": " << d.error;
    EXPECT_FALSE(d.mono.empty()) << GetParam().file << " holds no sound";
    return d;
  }
  bool loops() const { return GetParam().kind == Kind::Music || GetParam().kind == Kind::Loop; }
};

TEST_P(Recording, DecodesAtTheRateAndLayoutOfItsKind) {
  const Decoded& d = rec();
  EXPECT_EQ(d.rate, 44100);
  // Music is stereo, every effect mono.
  EXPECT_EQ(d.channels, GetParam().kind == Kind::Music ? 2 : 1);
}

TEST_P(Recording, LengthFitsItsUse) {
  const Decoded& d = rec();
  const double s = d.seconds();
  // The limits depend on the kind: a one-shot of 2 s is too long, while a spoken line of 2 s fits.
  switch (GetParam().kind) {
    case Kind::Music:
      EXPECT_GE(s, 30.0);
      EXPECT_LE(s, 60.0);
      break;
    case Kind::OneShot:
      EXPECT_GT(s, 0.03);
      EXPECT_LT(s, 1.5);
      break;
    case Kind::Speech:
      EXPECT_GT(s, 1.0);
      EXPECT_LT(s, 5.0);
      break;
    case Kind::Loop:
      EXPECT_GE(s, 0.5);
      EXPECT_LE(s, 20.0);
      break;
  }
}

TEST_P(Recording, IsAudibleAndNeverClips) {
  const Decoded& d = rec();
  // -1 dB is an amplitude of about 0.89 and -40 dB is 0.01, so a peak of 0.9 already fails.
  EXPECT_LT(dB(d.peak), -1.0) << "peak must stay below -1 dBFS";
  EXPECT_GT(dB(d.peak), -40.0) << "recording is nearly silent";
}

TEST_P(Recording, KeepsHighFrequenciesSoft) {
  const Decoded& d = rec();
  EXPECT_LT(highShare(d.mono, double(d.rate)), 0.02) << "too much energy above 8 kHz";
}

TEST_P(Recording, StartsAndEndsWithoutAClick) {
  const Decoded& d = rec();
  const std::vector<float>& x = d.mono;
  // More than 20 ms of sound, 882 samples at 44100 Hz, must be there. It is fatal because the
  // windows below are counted back from the end, and n is unsigned.
  ASSERT_GT(x.size(), size_t(d.rate / 50));
  const size_t n = x.size();
  if (!loops()) {
    // Heard from its first sample and cut off at its last: both must be quiet.
    EXPECT_LT(std::fabs(x.front()), 0.03f);
    EXPECT_LT(std::fabs(x.back()), 0.01f);
    EXPECT_LT(dB(rms(x, n - size_t(d.rate / 100), size_t(d.rate / 100))), -40.0) << "ends abruptly";
    return;
  }
  // A loop runs from its last sample straight into its first: the levels on
  // either side of the seam match, and the step across it is no bigger than
  // the steps the sound makes around it.
  const size_t w = size_t(d.rate) / 50;  // 20 ms
  const double head = dB(rms(x, 0, w)), tail = dB(rms(x, n - w, w));
  // Levels are compared only if at least one end can be heard. Ends at -60 and -80 dB differ by 20
  // dB, yet both are practically silent.
  if (head > -50.0 || tail > -50.0) {
    EXPECT_NEAR(head, tail, 10.0) << "loop ends do not match in level";
  }
  const size_t around = size_t(d.rate) / 20;  // 50 ms
  float local = 0;
  // Finds the largest step between neighbouring samples in the first and the last 50 ms, walking
  // inwards from both ends at once.
  for (size_t i = 1; i < around; ++i) {
    local = std::max(local, std::fabs(x[i] - x[i - 1]));
    local = std::max(local, std::fabs(x[n - i] - x[n - i - 1]));
  }
  // With a largest step of 0.05 nearby, the seam may jump by 0.102. The small constant keeps very
  // quiet loops, where local is close to 0, from failing over a trifle.
  EXPECT_LE(std::fabs(x.front() - x.back()), 2.0f * local + 0.002f) << "click at the loop point";
}

// googletest calls cases() while it registers the tests, so the catalogue is read before the first
// test runs.
INSTANTIATE_TEST_SUITE_P(AllRecordings, Recording, testing::ValuesIn(cases()), caseName);
// If the catalogue can't be read, cases() is empty and googletest would add a failure of its own
// about a suite without instances. This suppresses it and leaves the report to the SoundCatalogue
// tests.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Recording);

}  // namespace
