#pragma once
// The little JSON the page reads from the game: strings escaped, numbers as
// they are. Written by hand, as the page only ever reads what this writes.

#include <string>

class CJson {
public:
    CJson& Key(const char* pszKey)
    {
        Separate();
        Quote(pszKey);
        m_str += ':';
        m_bFresh = true;
        return *this;
    }
    CJson& String(const std::string& s)
    {
        Separate();
        Quote(s);
        return *this;
    }
    CJson& Number(long long n)
    {
        Separate();
        m_str += std::to_string(n);
        return *this;
    }
    CJson& Bool(bool b)
    {
        Separate();
        m_str += b ? "true" : "false";
        return *this;
    }
    CJson& Open(char c)
    {
        Separate();
        m_str += c;
        m_bFresh = true;
        return *this;
    }
    CJson& Close(char c)
    {
        m_str += c;
        m_bFresh = false;
        return *this;
    }
    const std::string& Text() const { return m_str; }

private:
    void Quote(const std::string& s)
    {
        m_str += '"';
        for (const char c : s) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_str += '\\';
                m_str += c;
            } else if (u < 0x20) {
                static const char HEX[] = "0123456789abcdef";
                m_str += "\\u00";
                m_str += HEX[u >> 4];
                m_str += HEX[u & 15];
            } else {
                m_str += c;
            }
        }
        m_str += '"';
    }

    // A comma before every value but the first of an object or array, and
    // none right after a key.
    void Separate()
    {
        if (!m_bFresh && !m_str.empty())
            m_str += ',';
        m_bFresh = false;
    }

    std::string m_str;
    bool m_bFresh = true;
};
