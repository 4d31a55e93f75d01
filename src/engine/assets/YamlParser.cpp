/*
 * Turns YAML text into a tree of nodes by recursive descent over libfyaml's events. ParseDocument
 * pulls events with Next, and ParseNode picks the reader for a scalar, list, map or alias.
 * Anchored nodes are kept by name and copied in wherever an alias stands, so the finished tree
 * holds no aliases. Next also tracks the current line, which new nodes and errors take over.
 */
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include <libfyaml.h>

#include "engine/assets/Node.h"

namespace Stage {
namespace {

// Nodes outlive the call that parsed them, and are too many to carry a name each.
std::string_view Intern(std::string_view file) {
    // Files may be parsed on several threads, so the set is locked. Its strings never move and are
    // never erased, which keeps the returned views valid.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    return *names.emplace(file).first;
}

std::string TextOf(fy_token* token) {
    std::size_t size = 0;
    const char* text = token ? fy_token_get_text(token, &size) : nullptr;
    return text ? std::string(text, size) : std::string();
}

}  // namespace

// Builds nodes from the library's stream of events.
class YamlParser {
public:
    YamlParser(std::string_view yaml, std::string_view file) : m_file(Intern(file)) {
        fy_diag_cfg silent;
        fy_diag_cfg_default(&silent);
        // With no stream to print to, the library's complaints go to the function below, which
        // gathers them for FailAsTheLibrarySays.
        silent.fp = nullptr;
        silent.output_fn = [](fy_diag*, void* complaints, const char* text, std::size_t size) {
            static_cast<std::string*>(complaints)->append(text, size);
        };
        silent.user = &m_complaints;
        silent.colorize = false;
        m_diagnostics.reset(fy_diag_create(&silent));

        const fy_parse_cfg settings{.search_path = "", .flags = FYPCF_QUIET, .diag = m_diagnostics.get()};
        m_parser.reset(fy_parser_create(&settings));
        if (!m_parser || fy_parser_set_string(m_parser.get(), yaml.data(), yaml.size()) != 0) throw std::bad_alloc();
    }

    Node ParseDocument() {
        Next();  // the stream's start
        // After the stream's start comes either a document or the stream's end. The latter means
        // that the text holds no value, and the result is an empty scalar.
        if (Next()->type == FYET_STREAM_END) return NewNode(Node::Kind::Scalar);
        Node root = ParseNode(*Next(), 0);
        Next();  // the document's end
        if (Next()->type != FYET_STREAM_END) Fail("a file holds one document");
        return root;
    }

private:
    // The root has depth 0, so depth 200 still passes and 201 fails. This bounds the recursion of
    // ParseNode.
    static constexpr int maxDepth = 200;
    // Aliases of aliases could otherwise fill the memory from a few lines.
    static constexpr std::size_t maxAliasedNodes = 1'000'000;

    struct EventDeleter {
        void operator()(fy_event* event) const { fy_parser_event_free(parser, event); }
        fy_parser* parser;
    };
    using EventHandle = std::unique_ptr<fy_event, EventDeleter>;

    [[noreturn]] void Fail(std::string_view message) const {
        throw ContentError(fmt::format("{}:{}: {}", m_file, m_line, message));
    }

    // The library complains in the form "<input>:line:column: error: message", followed by the line itself.
    [[noreturn]] void FailAsTheLibrarySays() {
        constexpr std::string_view marker = ": error: ";
        const std::size_t found = m_complaints.find(marker);
        if (found == std::string::npos) Fail("this is not YAML");
        // Searches backwards from the marker, past the column, to the line. In "<input>:3:7:
        // error: bad" the marker is at 11, this finds the colon at 9, and the next search finds
        // the one at 7, so the number read is 3.
        const std::size_t column = m_complaints.rfind(':', found - 1);
        m_line = std::atoi(m_complaints.c_str() + m_complaints.rfind(':', column - 1) + 1);
        const std::string_view message = std::string_view(m_complaints).substr(found + marker.size());
        Fail(message.substr(0, message.find('\n')));
    }

    EventHandle Next() {
        EventHandle event(fy_parser_parse(m_parser.get()), {m_parser.get()});
        if (!event) FailAsTheLibrarySays();
        // The library counts lines from 0. Taking the larger value keeps the line from going back
        // when an event's mark lies before one already seen.
        if (const fy_mark* mark = fy_event_start_mark(event.get())) m_line = std::max(m_line, mark->line + 1);
        return event;
    }

    Node NewNode(Node::Kind kind, fy_token* tag = nullptr) const {
        Node node;
        node.m_kind = kind;
        node.m_tag = TextOf(tag);
        node.m_file = m_file;
        node.m_line = m_line;
        return node;
    }

    Node ParseNode(const fy_event& event, int depth) {
        if (depth > maxDepth) Fail("values are nested too deeply");
        switch (event.type) {
            case FYET_SCALAR: return Anchored(ParseScalar(event), event.scalar.anchor);
            case FYET_SEQUENCE_START: return Anchored(ParseList(event, depth), event.sequence_start.anchor);
            case FYET_MAPPING_START: return Anchored(ParseMap(event, depth), event.mapping_start.anchor);
            case FYET_ALIAS: return Aliased(TextOf(event.alias.anchor));
            default: Fail("expected a value");
        }
    }

    Node ParseScalar(const fy_event& event) const {
        Node node = NewNode(Node::Kind::Scalar, event.scalar.tag);
        node.m_text = TextOf(event.scalar.value);
        // Any style but plain counts as quoted, block text included, so that "5" in quotes can be
        // told from a bare 5.
        node.m_quoted = event.scalar.value && fy_token_scalar_style(event.scalar.value) != FYSS_PLAIN;
        return node;
    }

    Node ParseList(const fy_event& start, int depth) {
        Node list = NewNode(Node::Kind::List, start.sequence_start.tag);
        for (EventHandle item = Next(); item->type != FYET_SEQUENCE_END; item = Next()) {
            list.m_children.push_back(ParseNode(*item, depth + 1));
        }
        return list;
    }

    Node ParseMap(const fy_event& start, int depth) {
        Node map = NewNode(Node::Kind::Map, start.mapping_start.tag);
        for (EventHandle keyEvent = Next(); keyEvent->type != FYET_MAPPING_END; keyEvent = Next()) {
            if (keyEvent->type != FYET_SCALAR) Fail("a key must be plain text");
            std::string key = TextOf(keyEvent->scalar.value);
            // Checked before the value is read, while the current line is still that of the
            // repeated key.
            if (map.Find(key)) Fail(fmt::format("'{}' is given twice", key));
            const int keyLine = m_line;

            Node& value = map.m_children.emplace_back(ParseNode(*Next(), depth + 1));
            value.m_key = std::move(key);
            // Reading the value has moved the current line on, perhaps by many lines, so the key's
            // line is put back. For an alias this also replaces the line of the anchor, though its
            // children keep theirs.
            value.m_line = keyLine;
        }
        // A map that is a list item or the root is reported at its first key; for one that is a
        // map's value, the caller then sets the line of its own key.
        if (!map.m_children.empty()) map.m_line = map.m_children.front().m_line;
        return map;
    }

    Node Anchored(Node node, fy_token* anchor) {
        // Stored only once the node is complete, so an alias inside its own anchor cannot find it
        // and no cycle can form. A later anchor of the same name replaces the earlier one.
        if (anchor) m_anchors[TextOf(anchor)] = node;
        return node;
    }

    Node Aliased(const std::string& anchor) {
        const auto found = m_anchors.find(anchor);
        if (found == m_anchors.end()) Fail(fmt::format("unknown anchor '{}'", anchor));
        // Counts whole subtrees, before the copy is made: an anchored list of 9 scalars has size
        // 10, so ten aliases of it add 100. Aliases within an anchored node were already expanded
        // and count in full.
        m_aliasedNodes += SizeOf(found->second);
        if (m_aliasedNodes > maxAliasedNodes) Fail("aliases repeat too much");
        return found->second;
    }

    static std::size_t SizeOf(const Node& node) {
        std::size_t size = 1;
        for (const Node& child : node.m_children) size += SizeOf(child);
        return size;
    }

    std::string_view m_file;
    int m_line = 1;
    std::string m_complaints;
    // Members are destroyed in reverse order: the parser goes before the diagnostics it reports
    // to, and those before the string they write into.
    std::unique_ptr<fy_diag, decltype(&fy_diag_destroy)> m_diagnostics{nullptr, &fy_diag_destroy};
    std::unique_ptr<fy_parser, decltype(&fy_parser_destroy)> m_parser{nullptr, &fy_parser_destroy};
    std::map<std::string, Node> m_anchors;
    std::size_t m_aliasedNodes = 0;
};

Node Node::Parse(std::string_view yaml, std::string_view file) {
    // An empty view may have a null pointer; a lone newline gives the parser real text that still
    // holds no document.
    return YamlParser(yaml.empty() ? "\n" : yaml, file).ParseDocument();
}

}  // namespace Stage
