#pragma once

#include "platform/rtl/Text.h"

namespace kv {

class TObject;

/// A list of strings, each with an optional object, wherever they are kept: in memory or in a window.
class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    virtual String Get(int index) const = 0;
    virtual void Insert(int index, const String& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    /// Answers the index that the string got.
    virtual int Add(const String& text);
    virtual void Put(int index, const String& text);
    virtual TObject* GetObject(int /*index*/) const { return nullptr; }
    virtual void PutObject(int /*index*/, TObject* /*object*/) {}
    /// The first string that equals `text` but for the case of ASCII letters; -1 when there is none.
    virtual int IndexOf(const String& text) const;
    /// All strings, each followed by CR LF.
    virtual String GetText() const;
    virtual void SetText(const String& value);

    String operator[](int index) const { return Get(index); }
    int AddObject(const String& text, TObject* object);
    /// Replaces the contents.
    void Assign(const TStrings& source);
    void Assign(const TStringDynArray& source);
    TStringDynArray ToArray() const;

    /// Replaces the contents by the parts of `value`: commas and blanks separate, double quotes group.
    void SetCommaText(StringView value);
    /// The two sides of a string of the form name=value; both are empty without the sign.
    String NameAt(int index) const;
    String ValueAt(int index) const;

    void BeginUpdate();
    void EndUpdate();

protected:
    virtual void SetUpdateState(bool /*updating*/) {}

private:
    int updateCount_ = 0;
};

/// Strings in memory. An index outside the list throws `EListError`.
class TStringList : public TStrings {
public:
    int Count() const override { return static_cast<int>(items_.size()); }
    String Get(int index) const override;
    void Insert(int index, const String& text) override;
    void Delete(int index) override;
    void Clear() override { items_.clear(); }
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;

private:
    struct Item {
        String Text;
        TObject* Object;
    };

    std::vector<Item> items_;
};

/// Turns every CR, LF and CR LF into CR LF.
String AdjustLineBreaks(StringView text);

}  // namespace kv
