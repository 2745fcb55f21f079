#include <gmock/gmock.h>
#include <regex>

#include "framework/link/Kelvora_Application_MemoryManagerInitializer.h"
#include "framework/link/Kelvora_Application_ModuleInitializer.h"
#include "framework/link/Kelvora_Application_SharedData.h"
#include "framework/link/Kelvora_Application_Utils.h"
#include "framework/link/Kelvora_FastCode_Common.h"
#include "framework/log/Kelvora_Utils_Sys.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Strings.h"
#include "tests/support/Paths.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the module has asked of the host, in order. A call that is repeated counts once.
TStringDynArray events;

void Note(const String& event) {
    if (events.empty() || events.back() != event) events.push_back(event);
}

/// A host object that notes when the module lets go of it.
template <class I>
class Watched : public Implements<TInterfacedObject, I> {
public:
    explicit Watched(String name) : name_{std::move(name)} {}
    void BeforeDestruction() override { Note("released " + name_); }

private:
    String name_;
};

struct Values : KVImplements<TKVInterfacedObject, IContextValues> {
    Ref<IInterface> GetValue(const String& name) override { return name == "QNContext" ? Stored : nullptr; }

    Ref<IInterface> Stored;
};

struct Context : Watched<IHostContext> {
    using Watched::Watched;
    Ref<IContextValues> GetContextValues() override { return Store; }

    Ref<Values> Store = MakeRef<Values>();
};

/// The classes that the factory was given, in order, each with the parameters of its constructor.
TStringDynArray registered;

struct Factory : Watched<IObjectFactory> {
    using Watched::Watched;
    void RegisterClass(TClass type, TObjectConstructor create) override {
        registered.push_back(type->Name + "()");
        Objects.emplace_back(type, create);
    }
    void RegisterClassWithParams(TClass type, TComponentConstructor create, const TClass* types,
                                 int typesHigh, const std::uint8_t* flags, int flagsHigh) override {
        EXPECT_THAT(std::vector(types, types + typesHigh + 1), ElementsAre(&TComponent::Info));
        EXPECT_THAT(std::vector(flags, flags + flagsHigh + 1), ElementsAre(0));
        registered.push_back(type->Name + "(" + types[0]->Name + ")");
        Views.emplace_back(type, create);
    }

    std::vector<std::pair<TClass, TObjectConstructor>> Objects;
    std::vector<std::pair<TClass, TComponentConstructor>> Views;
};

struct HostApp : Implements<TInterfacedObject, IHostApplication> {
    Ref<IHostContext> GetContext() override { return Note("GetContext"), MakeRef<Context>("context"); }
    Ref<IObjectFactory> GetFactory() override {
        if (Broken) throw Exception{"no factory"};
        return Note("GetFactory"), MakeRef<Factory>("factory");
    }

    bool Broken = false;
};

template <int kId>
constexpr TMemoryManager kManager{
    [](std::size_t size) { return std::malloc(size + kId); },
    [](void* block) { std::free(block); },
    [](void* block, std::size_t size) { return std::realloc(block, size); },
};

void HostExceptProc(const std::exception* /*error*/, void* /*address*/) {}

KernelHandle Publish(KernelHandle mapping, const void* record) {
    const MappedView view{MapViewOfFile(mapping.Get(), FILE_MAP_WRITE, 0, 0, 0)};
    *static_cast<const void**>(view.Get()) = record;
    return mapping;
}

/// Plays the host: the two mappings and their records, all complete until a test takes something away.
class Link : public testing::Test {
protected:
    Link() {
        current = this;
        events.clear();
        registered.clear();
        routines.CompareText = [](StringView first, StringView second) {
            return Note("CompareText"), builtin::CompareText(first, second);
        };
        info.OnModuleUnload = [](HMODULE module) {
            Note(IsMemoryManagerSet() ? "unload" : "unload without the host's allocator");
            current->unloaded = module;
        };
    }
    ~Link() override {
        SetMemoryManager(ownManager);
        ExceptProc = nullptr;
    }

    LibraryHandle Load() const { return LibraryHandle{LoadLibraryW(file.c_str())}; }
    bool IsLoaded() const { return GetModuleHandleW(file.c_str()) != nullptr; }

    static void* Lookup(int id) {
        Note(Format("GetShared %d", id));
        if (id == siMemoryManager) return current->sharesRecords ? &current->memory : nullptr;
        return id == siModuleInfo && current->sharesRecords ? &current->info : nullptr;
    }

    static inline Link* current;
    std::filesystem::path file = StageDir() / L"Bin" / L"View" / L"QNVJCXX.dll";
    const TMemoryManager ownManager = GetMemoryManager();
    Ref<HostApp> application = MakeRef<HostApp>();
    bool sharesRecords = true;
    HMODULE unloaded = nullptr;

    THostMemoryManager memory{&kManager<1>};
    THostModuleInfo info{.ExceptProc = HostExceptProc, .Application = application};
    THostSharedRecord shared{Lookup};
    TFastCodeTable routines{};
    KernelHandle sharedMapping = Publish(OpenSharedMapping(true), &shared);
    KernelHandle routineMapping = Publish(OpenFastCodeMapping(true), &routines);
};

TEST(LinkNames, CarryTheProcessIdInEightDigits) {
    EXPECT_EQ(ProcessMappingName(kSharedMappingPrefix, 0x1A2B), "_KelvoraApplicationShared.00001A2B");
    EXPECT_EQ(ProcessMappingName(kFastCodeMappingPrefix, 0xFFFFFFFF), "_KelvoraFastCodeShared.FFFFFFFF");
}

TEST(LinkNames, OfPackagesEndInBpl) {
    for (const char* name : {"a.bpl", "C:\\A.BPL", "bPl"}) EXPECT_TRUE(IsPackageFile(name)) << name;
    for (const char* name : {"a.bplx", "pl", ""}) EXPECT_FALSE(IsPackageFile(name)) << name;
}

TEST_F(Link, IsMadeAndUndoneInOrder) {
    const int references = application->RefCount();
    LibraryHandle module = Load();
    ASSERT_TRUE(module);
    // Units further down may compare texts too.
    events.resize(5);
    EXPECT_THAT(events, ElementsAre("CompareText", "GetShared 0", "GetShared 2", "GetContext", "GetFactory"));
    EXPECT_EQ(GetMemoryManager(), kManager<1>);
    EXPECT_EQ(ExceptProc, HostExceptProc);
    EXPECT_TRUE(IsMultiThread && NoErrMsg);
    EXPECT_EQ(application->RefCount(), references + 1);
    EXPECT_EQ(ModuleRoutines.CompareText, kBuiltinRoutines.CompareText) << "only the module is redirected";

    const HMODULE handle = module.Get();
    events.clear();
    module.Reset();
    std::erase(events, "CompareText");
    EXPECT_THAT(events, ElementsAre("released context", "released factory", "unload"));
    EXPECT_EQ(unloaded, handle);
    EXPECT_EQ(application->RefCount(), references);
    EXPECT_EQ(GetMemoryManager(), ownManager);
}

TEST_F(Link, OffersTheHostItsSixClassesInOrder) {
    const LibraryHandle module = Load();
    EXPECT_THAT(registered,
                ElementsAre("TfrmJcxxMain(TComponent)", "TFrm_GoodsInfoManage(TComponent)",
                            "TfrmVexa(TComponent)", "TVexaInvoke()", "TfrmCustomerInfoManage(TComponent)",
                            "TFrm_GoodsIntelligentCode(TComponent)"));
}

TEST_F(Link, CanBeMadeAgainAndAgainWithoutLeaks) {
    Load();  // What the packages set up once is no leak.
    const int objects = TObject::LiveCount();
    const int handles = LiveHandleCount();
    for (int round = 0; round < 50; ++round) {
        unloaded = nullptr;
        ASSERT_TRUE(Load()) << round;
        ASSERT_TRUE(unloaded) << round;
        ASSERT_FALSE(IsLoaded()) << round;
    }
    EXPECT_EQ(TObject::LiveCount(), objects);
    EXPECT_EQ(LiveHandleCount(), handles);
    sharedMapping.Reset();
    routineMapping.Reset();
    EXPECT_FALSE(OpenSharedMapping(false) || OpenFastCodeMapping(false));
}

TEST_F(Link, IsSkippedSilentlyWhereTheHostOffersNothing) {
    const auto expectUnlinked = [this](const char* why) {
        const LibraryHandle module = Load();
        EXPECT_TRUE(module) << why;
        EXPECT_THAT(events, testing::Not(testing::Contains("GetContext"))) << why;
        EXPECT_EQ(GetMemoryManager(), ownManager) << why;
        EXPECT_EQ(ExceptProc, nullptr) << why;
    };
    routines = {};
    memory = {};
    info = {.ExceptProc = HostExceptProc, .Application = nullptr};
    expectUnlinked("null entries");
    sharesRecords = false;
    expectUnlinked("no records");
    shared = {};
    expectUnlinked("no lookup");
    sharedMapping = Publish(std::move(sharedMapping), nullptr);
    routineMapping = Publish(std::move(routineMapping), nullptr);
    expectUnlinked("empty mappings");
    sharedMapping.Reset();
    routineMapping.Reset();
    expectUnlinked("no mappings");

    const LibraryHandle module = Load();
    EXPECT_FALSE(OpenSharedMapping(false) || OpenFastCodeMapping(false)) << "the module creates none";
}

TEST_F(Link, PrefersTheModulesOwnAllocatorButReplacesNobodyElses) {
    const auto installedAfterLoad = [this] {
        const LibraryHandle module = Load();
        return GetMemoryManager();
    };
    memory.GetMemoryManager = [](HMODULE module) {
        return module == GetModuleHandleW(L"QNVJCXX.dll") ? &kManager<2> : nullptr;
    };
    EXPECT_EQ(installedAfterLoad(), kManager<2>);
    memory.GetMemoryManager = [](HMODULE) -> const TMemoryManager* { return nullptr; };
    EXPECT_EQ(installedAfterLoad(), kManager<1>);
    SetMemoryManager(kManager<3>);
    EXPECT_EQ(installedAfterLoad(), kManager<3>);
    EXPECT_EQ(GetMemoryManager(), kManager<3>);
}

TEST_F(Link, LendsItsOwnExceptProcOnlyWhileItIsLoaded) {
    info.ExceptProc = nullptr;
    LibraryHandle module = Load();
    ASSERT_NE(ExceptProc, nullptr);
    ErrorAddr = this;
    ExceptProc(nullptr, this);
    EXPECT_EQ(ErrorAddr, nullptr);
    module.Reset();
    EXPECT_EQ(ExceptProc, nullptr);
}

TEST_F(Link, IsUndoneEvenWhenTheHostThrows) {
    info.OnModuleUnload = [](HMODULE) { throw Exception{"too late"}; };
    EXPECT_TRUE(Load());
    EXPECT_EQ(GetMemoryManager(), ownManager);

    application->Broken = true;
    EXPECT_FALSE(Load());
    EXPECT_EQ(events.back(), "released context");
    EXPECT_EQ(GetMemoryManager(), ownManager);
    EXPECT_FALSE(IsLoaded());
}

TStringDynArray TraceLines(const std::filesystem::path& folder = ScratchDir()) {
    TStringList lines;
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        if (!std::regex_match(entry.path().filename().string(), std::regex{R"(QNVJCXX\.dll_\d{8}\.log)"}))
            continue;
        lines.SetText(lines.GetText() + ReadFileBytes(FromWide(entry.path().native())));
    }
    return lines.ToArray();
}

/// Runs the current test in a process of its own, with one more argument. Answers that process's id.
DWORD RerunWith(const String& argument) {
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    WideString command = ToWide(Format("\"%s\" --gtest_filter=%s.%s %s", ModulePathOf(nullptr),
                                       test.test_suite_name(), test.name(), argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr,
                        &startup, &started))
        RaiseLastOSError();
    const KernelHandle process{started.hProcess}, thread{started.hThread};
    WaitForSingleObject(process.Get(), INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.Get(), &status);
    EXPECT_EQ(status, 0u) << argument;
    return started.dwProcessId;
}

TEST_F(Link, IsTracedOnlyUnderTheDebugSwitch) {
    const auto original = std::exchange(file, ScratchDir() / L"QNVJCXX.dll");
    if (FindCmdLineSwitch("DEBUG")) {
        // The first line comes after the allocator is taken and before the module record is used, and the
        // last one after the callback.
        static std::size_t linesAtAllocator, linesAtRecord, linesAtUnload;
        const std::size_t linesBefore = TraceLines().size();
        info.UIThreadID = 1;
        info.OnModuleUnload = [](HMODULE) { linesAtUnload = TraceLines().size(); };
        shared.GetShared = [](int id) {
            (id == siMemoryManager ? linesAtAllocator : linesAtRecord) = TraceLines().size();
            return Lookup(id);
        };
        ASSERT_TRUE(Load());
        EXPECT_EQ(linesAtAllocator, linesBefore);
        EXPECT_EQ(linesAtRecord, linesBefore + 1);
        EXPECT_EQ(linesAtUnload, linesBefore + 1);
        EXPECT_EQ(TraceLines().size(), linesBefore + 2);
        return;
    }
    WriteFileBytes(FromWide(file.native()), ReadFileBytes(FromWide(original.native())));
    ASSERT_TRUE(Load());
    EXPECT_THAT(TraceLines(), IsEmpty());

    const DWORD processes[] = {RerunWith("/Debug"), RerunWith("-DEBUG")};
    const TStringDynArray lines = TraceLines();
    ASSERT_EQ(lines.size(), 4u);
    const String time = R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\]  )";
    for (const int run : {0, 1}) {
        const String first =
            Format(R"(Process begin;Name: %s; handle: %d; UIThreadID: \d\d+; CommandLine: .* %s;)",
                   GetModuleFileOf(nullptr), processes[run], run == 0 ? "/Debug" : "-DEBUG");
        EXPECT_TRUE(std::regex_match(lines[2 * run], std::regex{time + first})) << lines[2 * run];
        EXPECT_TRUE(std::regex_match(lines[2 * run + 1], std::regex{time + "<<={48}>>"}))
            << lines[2 * run + 1];
    }
}

TEST_F(Link, KeepsTheLinesOfHostsThatTraceAtOnce) {
    const std::filesystem::path folder = ScratchDir() / L"together";
    const auto original = std::exchange(file, folder / L"QNVJCXX.dll");
    if (FindCmdLineSwitch("Second")) return static_cast<void>(Load());
    if (FindCmdLineSwitch("DEBUG")) {
        // The first host writes its last line after the second has written all of its own.
        const LibraryHandle module = Load();
        RerunWith("/DEBUG /Second");
        return;
    }
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteFileBytes(FromWide(file.native()), ReadFileBytes(FromWide(original.native())));
    // An earlier run has made the day's file, which either host may then open.
    for (const TDateTime day : {Now(), Now() + 1})
        WriteFileBytes(ScratchFile("together\\QNVJCXX.dll_" + FormatDateTime("YYYYMMDD", day) + ".log"), "");

    const DWORD first = RerunWith("/DEBUG");
    const TStringDynArray lines = TraceLines(folder);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(std::regex_search(lines[0], std::regex{Format(R"(handle: %d; .* /DEBUG;$)", first)}))
        << lines[0];
    EXPECT_TRUE(std::regex_search(lines[1], std::regex{R"(Process begin;.* /DEBUG /Second;$)"})) << lines[1];
    for (const int last : {2, 3})
        EXPECT_TRUE(lines[last].ends_with("]  <<" + String(48, '=') + ">>")) << lines[last];
}

/// Where a child process notes that the module called its host while the process was ending. The program's
/// own objects are gone by then, so the name is kept in plain characters.
wchar_t toldAtTheEnd[MAX_PATH];

void NoteTheCallAtTheEnd() {
    CloseHandle(
        CreateFileW(toldAtTheEnd, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

/// A host application that outlives the program's objects, and notes when the module lets go of it.
struct LastingApp : Implements<TInterfacedObject, IHostApplication> {
    Ref<IHostContext> GetContext() override { return nullptr; }
    Ref<IObjectFactory> GetFactory() override { return nullptr; }
    void BeforeDestruction() override { NoteTheCallAtTheEnd(); }
};

TEST_F(Link, LeavesTheHostAloneWhenTheProcessEndsFirst) {
    lstrcpynW(toldAtTheEnd, (ScratchDir() / L"told at the end").c_str(), MAX_PATH);
    if (!FindCmdLineSwitch("Abandon")) {
        RerunWith("/Abandon");
        EXPECT_EQ(GetFileAttributesW(toldAtTheEnd), INVALID_FILE_ATTRIBUTES) << "the module called its host";
        return;
    }
    // The program ends with the module still loaded. By the time that the module hears of it, a host's
    // objects may be gone; these are made to last, so that a call into them is noted instead of going astray.
    static THostModuleInfo lasting{.OnModuleUnload = [](HMODULE) { NoteTheCallAtTheEnd(); },
                                   .Application = MakeRef<LastingApp>()};
    shared.GetShared = [](int id) -> void* { return id == siModuleInfo ? &lasting : nullptr; };
    ASSERT_TRUE(Load().Release());
}

// The same units inside this program, where their globals can be seen.

class LinkedUnits : public Link {
protected:
    LinkedUnits() { MapSharedData(); }
    ~LinkedUnits() override {
        ModuleShutdown();
        UnmapSharedData();
    }
};

TEST_F(LinkedUnits, TakeTheHostsThreadOnlyWithAnApplication) {
    UIThreadID = 7;
    info = {.UIThreadID = 9, .Application = nullptr};
    ModuleStartup();
    EXPECT_EQ(UIThreadID, 7u);
    info.Application = application;
    ModuleStartup();
    EXPECT_EQ(UIThreadID, 9u);
    info.UIThreadID = 0;
    ModuleStartup();
    EXPECT_EQ(UIThreadID, GetCurrentThreadId());
}

TEST_F(LinkedUnits, RegisterClassesThatTheFactoryCanCreate) {
    RegisterHostObject<TKVInterfacedObject>();  // dropped: not linked yet
    ModuleStartup();
    RegisterHostObject<TKVObject>();
    RegisterHostView<TComponent>();

    const auto& factory = static_cast<Factory&>(*HostFactory);
    ASSERT_EQ(factory.Objects.size(), 1u);
    ASSERT_EQ(factory.Views.size(), 1u);
    const auto [objectClass, createObject] = factory.Objects[0];
    EXPECT_EQ(
        Owned<TObject> { createObject(objectClass) } -> ClassName(), "TKVObject");
    const auto owner = Make<TComponent>();
    const auto [viewClass, createView] = factory.Views[0];
    const TObject* view = createView(viewClass, owner.get());
    EXPECT_THAT(owner->Components(), ElementsAre(view));
}

struct ProductContext : KVImplements<TKVInterfacedObject, IQNContext> {
    Ref<IQNUser> GetUser() override { return nullptr; }
    Ref<IQNCompany> GetCompany() override { return nullptr; }
    Ref<IStorage> GetRootUserData() override { return nullptr; }
    void SetBindVexa(bool /*value*/) override {}
    bool GetMustLogin() override { return false; }
    String GetAppRootPath() override { return "root"; }
    bool GetLogined() override { return false; }
};

TEST_F(LinkedUnits, AskTheHostForTheProductContextEachTime) {
    EXPECT_FALSE(GetQNContext());
    ModuleStartup();
    EXPECT_FALSE(GetQNContext());
    Values& store = *static_cast<Context&>(*HostContext).Store;
    store.Stored = Supports<IInterface>(MakeRef<ProductContext>());
    EXPECT_EQ(GetQNContext()->GetAppRootPath(), "root");
    store.Stored = MakeRef<TInterfacedObject>();
    EXPECT_THROW(GetQNContext(), EInvalidCast);
    ModuleShutdown();
    EXPECT_FALSE(GetQNContext());
}

// A second module, built from the same units, that does things on request.

class Probe : public Link {
protected:
    template <class Result, class... Args>
    Result Call(const char* name, Args... args) {
        const LibraryHandle probe{LoadLibraryW(L"link_probe.dll")};
        void* const address = reinterpret_cast<void*>(GetProcAddress(probe.Get(), name));
        if (!address) RaiseLastOSError();
        return reinterpret_cast<Result (*)(Args...)>(address)(args...);
    }
};

/// The host's copy of a routine: it notes its place in the table and does what the built-in one does.
template <int kIndex, auto kEntry>
void Offer(TFastCodeTable& table) {
    table.*kEntry = [](auto... args) { return Note(IntToStr(kIndex)), (kBuiltinRoutines.*kEntry)(args...); };
}

template <auto... kEntries>
TFastCodeTable Offering() {
    TFastCodeTable table{};
    [&]<int... kIndex>(std::integer_sequence<int, kIndex...>) {
        (Offer<kIndex, kEntries>(table), ...);
    }
    (std::make_integer_sequence<int, sizeof...(kEntries)>{});
    return table;
}

TEST_F(Probe, CallsTheHostsCopyOfEachRoutineThatIsOffered) {
    using T = TFastCodeTable;
    routines = Offering<&T::Move, &T::StringReplace, &T::CompareMem, &T::CompareStr, &T::CompareText,
                        &T::FillChar, &T::LowerCase, &T::UpperCase, &T::Pos, &T::PosEx, &T::StrComp,
                        &T::StrCopy, &T::StrIComp, &T::StrLen, &T::StrToInt>();
    EXPECT_TRUE(Call<bool>("CallEveryRoutine"));
    EXPECT_THAT(events,
                ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"));

    events.clear();
    const auto pos = routines.Pos;
    routines = {};
    routines.Pos = pos;
    EXPECT_TRUE(Call<bool>("CallEveryRoutine"));
    EXPECT_THAT(events, ElementsAre("8"));
}

TEST_F(Probe, CatchesTheHostsExceptionsByType) {
    EXPECT_TRUE(Call<bool>(
        "CatchesMsgException", +[] { throw KVMsgException{nullptr}; }));
    EXPECT_FALSE(Call<bool>(
        "CatchesMsgException", +[] {
            throw KVException{1, "other"};
        }));
}

}  // namespace
}  // namespace kv
