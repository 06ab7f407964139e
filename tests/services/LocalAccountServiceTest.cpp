/*
 * Runs the local account service against a temporary folder, with a scripted dialog in place of
 * the player and a counting generator in place of random numbers. A test initializes the service,
 * signs in through the dialog, then reads back the cached token and the profile, or looks at the
 * files themselves and their modes. A second service on the same folder stands for a later start
 * of the game. Log lines are collected throughout, so that a test can check that the token is not
 * among them.
 */
#include "services/LocalAccountService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using services::AccountDialog;
using services::AccountService;
using services::LocalAccountService;

// 18 lower-case letters and digits; the rejected identifiers further down are variations on it.
constexpr const char* kClientId = "abc123def456ghi789";

// Answers at once, as a player who decided before it opened.
class AnsweringDialog final : public AccountDialog {
 public:
  explicit AnsweringDialog(eAnswer kind, std::string name = "Mia") : _kind(kind), _name(std::move(name)) {}
  // Calls back before it returns, so the reply from Login is already finished when the caller gets
  // it. The count tells whether the dialog was opened at all.
  void Ask(std::function<void(const Answer&)> done) override {
    ++asked;
    done({_kind, _name});
  }
  int asked = 0;

 private:
  eAnswer _kind;
  std::string _name;
};

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  // A missing file gives a value that no result of the mask below can equal, so a comparison with
  // a real mode fails instead of passing by chance.
  if (::stat(path.c_str(), &info) != 0) return 07777;
  return info.st_mode & 0777;
}

class LocalAccountServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("shopfront_account_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The sink writes into this fixture's lines, so TearDown has to put the old one back before
    // they are destroyed.
    previousSink =
        engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    engine::Log::SetSink(previousSink);
    fs::remove_all(folder);
  }

  // The generator steps a counter held by the fixture, so a second service carries on with the
  // numbers instead of repeating them. Without that, a later sign-in could come out with the same
  // token.
  LocalAccountService Service() {
    return LocalAccountService(folder.string(), [this] { return next += 0x9E3779B97F4A7C15ull; });
  }

  // Gives the token, or an empty string after a failure, since EXPECT does not stop the test. The
  // service is handed a pointer, so the dialog has to outlive its use there.
  std::string SignIn(LocalAccountService& service, AccountDialog& dialog) {
    service.SetDialog(&dialog);
    auto reply = service.Login();
    // The error is read only from a finished reply; an open one has none to show.
    EXPECT_TRUE(reply->succeeded()) << (reply->finished() ? reply->error().message : "no answer");
    return reply->succeeded() ? reply->value().secretForStorage() : std::string();
  }

  fs::path folder;
  uint64_t next = 1;
  std::vector<std::string> lines;
  engine::Log::Sink previousSink;
};

TEST_F(LocalAccountServiceTest, SigningInKeepsTheTokenForThePlayerAloneAndTheUnionIdForGood) {
  LocalAccountService service = Service();
  ASSERT_TRUE(service.Initialize(kClientId));
  auto before = service.GetCachedToken();
  // Finished but not succeeded: having no token is an answer given at once, not a wait.
  ASSERT_TRUE(before->finished());
  EXPECT_FALSE(before->succeeded());
  EXPECT_EQ(before->error().code, AccountService::kNotSignedIn);

  AnsweringDialog play(AccountDialog::eAnswer::PLAY);
  const std::string token = SignIn(service, play);
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(ModeOf(service.TokenPath()), 0600u);
  EXPECT_EQ(ModeOf(service.ProfilePath()), 0600u);

  auto cached = service.GetCachedToken();
  ASSERT_TRUE(cached->succeeded());
  EXPECT_EQ(cached->value().secretForStorage(), token);
  auto profile = service.FetchProfile();
  ASSERT_TRUE(profile->succeeded());
  const std::string unionId = profile->value().unionId;
  EXPECT_EQ(unionId.size(), 32u);
  EXPECT_EQ(profile->value().name, "Mia");

  // A later start signs in anew: a new token, the same union id.
  LocalAccountService later = Service();
  ASSERT_TRUE(later.Initialize(kClientId));
  // A name of blanks only, to show that it does not overwrite the stored one.
  AnsweringDialog again(AccountDialog::eAnswer::PLAY, "  ");
  const std::string secondToken = SignIn(later, again);
  EXPECT_NE(secondToken, token);
  auto laterProfile = later.FetchProfile();
  ASSERT_TRUE(laterProfile->succeeded());
  EXPECT_EQ(laterProfile->value().unionId, unionId);
  EXPECT_EQ(laterProfile->value().name, "Mia") << "a blank name keeps the one given before";
  // Covers the lines of both services, as the sink has been in place since SetUp.
  for (const std::string& line : lines) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(LocalAccountServiceTest, ALeftoverTemporaryFileDoesNotWidenTheTokensMode) {
  // A crash between writing and renaming leaves the temporary file behind,
  // and O_CREAT would keep its mode.
  LocalAccountService service = Service();
  ASSERT_TRUE(service.Initialize(kClientId));
  // This has to be the name the service itself writes to before renaming, or the test would show
  // nothing.
  const fs::path leftover = service.TokenPath() + ".tmp";
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before its mode is changed.
  std::ofstream(leftover) << "old";
  fs::permissions(leftover, fs::perms(0644));
  AnsweringDialog play(AccountDialog::eAnswer::PLAY);
  SignIn(service, play);
  EXPECT_EQ(ModeOf(service.TokenPath()), 0600u);
}

TEST_F(LocalAccountServiceTest, AWidenedTokenFileIsNarrowedAgainWhenRead) {
  LocalAccountService service = Service();
  ASSERT_TRUE(service.Initialize(kClientId));
  AnsweringDialog play(AccountDialog::eAnswer::PLAY);
  SignIn(service, play);
  fs::permissions(service.TokenPath(), fs::perms(0644));
  // The read has to succeed as well: a mode that is too wide is put right, not treated as an
  // error.
  EXPECT_TRUE(service.GetCachedToken()->succeeded());
  EXPECT_EQ(ModeOf(service.TokenPath()), 0600u);
}

TEST_F(LocalAccountServiceTest, ASignInThatDoesNotGoThroughSaysWhyAndStoresNothing) {
  struct Case {
    const char* what;
    // Kept apart from the answers because having no dialog is not something a player can reply.
    std::optional<AccountDialog::eAnswer> answer;  // none: no dialog on screen
    int code;
  };
  const Case cases[] = {
      {"the player cancels", AccountDialog::eAnswer::CANCEL, AccountService::kCancelled},
      {"the sign-in fails", AccountDialog::eAnswer::FAIL, AccountService::kFailed},
      {"no dialog is on screen", std::nullopt, AccountService::kFailed},
  };
  // The cases share one folder, so a token stored by one of them would also show in those that
  // follow.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalAccountService service = Service();
    ASSERT_TRUE(service.Initialize(kClientId));
    // Built in every case, but for the one without an answer the service gets a null pointer and
    // PLAY is never used.
    AnsweringDialog dialog(c.answer.value_or(AccountDialog::eAnswer::PLAY));
    service.SetDialog(c.answer ? &dialog : nullptr);
    auto reply = service.Login();
    ASSERT_TRUE(reply->finished());
    EXPECT_FALSE(reply->succeeded());
    EXPECT_EQ(reply->error().code, c.code);
    EXPECT_FALSE(reply->error().message.empty());
    EXPECT_FALSE(fs::exists(service.TokenPath()));
    EXPECT_FALSE(service.GetCachedToken()->succeeded());
  }
}

TEST_F(LocalAccountServiceTest, AClientIdentifierThatIsNotOneTurnsSigningInOff) {
  // Each value breaks one rule: empty, 17 characters instead of 18, upper case, and a hyphen in
  // the last place.
  for (const std::string id : {"", "abc123def456ghi78", "ABC123DEF456GHI789", "abc123def456ghi78-"}) {
    SCOPED_TRACE(id);
    LocalAccountService service = Service();
    EXPECT_FALSE(service.Initialize(id));
    AnsweringDialog play(AccountDialog::eAnswer::PLAY);
    service.SetDialog(&play);
    auto reply = service.Login();
    ASSERT_TRUE(reply->finished());
    EXPECT_EQ(reply->error().code, AccountService::kFailed);
    // The refusal comes before the dialog, so the player is not asked for a name that could not be
    // used.
    EXPECT_EQ(play.asked, 0);
  }
}

TEST_F(LocalAccountServiceTest, ADamagedProfileIsMadeAnewAtTheNextSignIn) {
  LocalAccountService service = Service();
  ASSERT_TRUE(service.Initialize(kClientId));
  // Damaged in two ways: the object is not closed, and the id is a number.
  std::ofstream(service.ProfilePath()) << "{\"unionId\": 7";
  auto broken = service.FetchProfile();
  ASSERT_TRUE(broken->finished());
  EXPECT_EQ(broken->error().code, AccountService::kFailed);
  // The message names the file, so that whoever reads it knows which one is damaged.
  EXPECT_NE(broken->error().message.find(LocalAccountService::kProfileFile), std::string::npos);

  AnsweringDialog play(AccountDialog::eAnswer::PLAY);
  // Signing in does not fail on the damaged file; it writes a new profile with a new union id.
  SignIn(service, play);
  auto mended = service.FetchProfile();
  ASSERT_TRUE(mended->succeeded());
  EXPECT_FALSE(mended->value().unionId.empty());
}

TEST_F(LocalAccountServiceTest, WithoutADataFolderTheSignInLastsForTheRun) {
  // A constant will do as generator here, since there is one sign-in and no two tokens are
  // compared.
  LocalAccountService service("", [] { return 42u; });
  ASSERT_TRUE(service.Initialize(kClientId));
  AnsweringDialog play(AccountDialog::eAnswer::PLAY);
  SignIn(service, play);
  EXPECT_TRUE(service.GetCachedToken()->succeeded());
  EXPECT_TRUE(service.FetchProfile()->succeeded());
}

}  // namespace
