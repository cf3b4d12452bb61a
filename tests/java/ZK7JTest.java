// The Java binding from Java: every native method of org.zk7.ZK7J on real
// scripts, null and stale handles, null strings and the edge cases of the
// binding (neutral results, kinds, list order, message and chunk values).
// Run under -Xcheck:jni; any failed expectation makes the exit status 1.
import java.io.ByteArrayInputStream;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Document;
import org.w3c.dom.NodeList;
import org.zk7.ZK7J;

public final class ZK7JTest {
    private static boolean failed = false;

    private static void expect(String what, Object got, Object want) {
        boolean same = (got instanceof long[] && want instanceof long[])
                ? Arrays.equals((long[]) got, (long[]) want)
                : (got instanceof int[] && want instanceof int[])
                        ? Arrays.equals((int[]) got, (int[]) want)
                        : (got == null ? want == null : got.equals(want));
        if (!same) {
            failed = true;
            System.out.println("FAILED " + what + ": got " + show(got) + ", want " + show(want));
        }
    }

    private static String show(Object o) {
        if (o instanceof long[]) return Arrays.toString((long[]) o);
        if (o instanceof int[]) return Arrays.toString((int[]) o);
        if (o instanceof String[]) return Arrays.toString((String[]) o);
        return String.valueOf(o);
    }

    private static final int ORACLE = 10;

    // Null handles: -1 for the chunk walk, "" for parse info, empty arrays.
    static void nullHandles() {
        expect("_createChunkList(0)", ZK7J._createChunkList(0, "select 1 from dual;"), -1L);
        expect("_getFirstChunk(0)", ZK7J._getFirstChunk(0), -1L);
        expect("_getNextChunk(0)", ZK7J._getNextChunk(0), -1L);
        expect("_getXmlParseInfo(0)", ZK7J._getXmlParseInfo(0), "");
        Object[][] arrays = {
            {"_getChunks(0)", ZK7J._getChunks(0)},
            {"_getMessages(0)", ZK7J._getMessages(0)},
            {"_getErrorMessages(0)", ZK7J._getErrorMessages(0)},
            {"_getMessageData(0)", ZK7J._getMessageData(0)},
        };
        for (Object[] a : arrays) expect(a[0] + " length", ((long[]) a[1]).length, 0);
        expect("_getChunkParameters(0) length", ZK7J._getChunkParameters(0).length, 0);
        ZK7J._dispose(0, 0);
        ZK7J._dispose(0, 1);
    }

    // _isNull tells 0 from anything else for kinds 0 to 3 only.
    static void isNullByKind() {
        Object[][] cases = {
            {0L, 0, true}, {0L, 1, true}, {0L, 2, true}, {0L, 3, true},
            {0L, 4, false}, {0L, -1, false}, {-1L, 1, false}, {5L, 0, false},
        };
        for (Object[] c : cases)
            expect("_isNull(" + c[0] + ", " + c[1] + ")", ZK7J._isNull((Long) c[0], (Integer) c[1]), c[2]);
    }

    // _getChunks cuts the whole script; the walk and the list agree after it.
    static void chunkWalk(long shell) {
        long list = ZK7J._createChunkList(shell, "select 1 from dual;\nselect 2 from dual;\n\ncommit;\n");
        long[] chunks = ZK7J._getChunks(list);
        expect("chunk count", chunks.length, 3);
        expect("_getFirstChunk after _getChunks", ZK7J._getFirstChunk(list), chunks[0]);
        expect("_getNextChunk of the first", ZK7J._getNextChunk(chunks[0]), chunks[1]);
        expect("_getNextChunk of the last", ZK7J._getNextChunk(chunks[2]), 0L);
        int[] p = ZK7J._getChunkParameters(chunks[1]);
        expect("chunk values length", p.length, 5);
        expect("chunk type of both selects", p[0], ZK7J._getChunkParameters(chunks[0])[0]);
        expect("line, column, offset, size of the second chunk", Arrays.copyOfRange(p, 1, 5),
               new int[] {2, 1, 20, 18});
        expect("_getChunkSize", ZK7J._getChunkSize(chunks[1]), 18);
        // Deleting a chunk takes it out of its list.
        ZK7J._deleteChunk(chunks[1]);
        expect("chunks after _deleteChunk", ZK7J._getChunks(list), new long[] {chunks[0], chunks[2]});
        // Kind 2 is no kind _dispose frees: the list stays usable.
        ZK7J._dispose(list, 2);
        expect("list after _dispose kind 2", ZK7J._getFirstChunk(list), chunks[0]);
        ZK7J._dispose(list, 1);
    }

    // Sizes and offsets count the bytes of the UTF-8 text.
    static void utf8Text(long shell) {
        long list = ZK7J._createChunkList(shell, "select '\u00e9' from dual;\nselect 2 from dual;");
        long[] chunks = ZK7J._getChunks(list);
        expect("UTF-8 chunk size", ZK7J._getChunkSize(chunks[0]), 21);
        expect("UTF-8 next offset", ZK7J._getChunkParameters(chunks[1])[3], 23);
        ZK7J._dispose(list, 1);
    }

    // _getMessages shows what a chunk has; _getErrorMessages parses it first.
    static void messages(long shell) {
        long list = ZK7J._createChunkList(shell, "select 1 from dual;\nselect * frm dual;\n");
        long[] chunks = ZK7J._getChunks(list);
        expect("messages of an unparsed chunk", ZK7J._getMessages(chunks[1]).length, 0);
        long[] errors = ZK7J._getErrorMessages(chunks[1]);
        expect("error messages found", errors.length > 0, true);
        expect("_getMessages after the parse", ZK7J._getMessages(chunks[1]), errors);
        expect("no messages of a good chunk", ZK7J._getErrorMessages(chunks[0]).length, 0);
        long[] d = ZK7J._getMessageData(errors[0]);
        expect("message values length", d.length, 8);
        expect("type, severity, line of the syntax error", Arrays.copyOfRange(d, 0, 3), new long[] {1, 1, 2});
        String[] t = ZK7J._getMessageTokens(errors[0]);
        expect("message texts length", t.length, 3);
        expect("message token", t[0], "frm");
        expect("message has a text", t[2].isEmpty(), false);
        ZK7J._dispose(list, 1);
        // A refused message handle gives three empty texts.
        expect("texts of message 0", Arrays.asList(ZK7J._getMessageTokens(0)), Arrays.asList("", "", ""));
    }

    // A script that starts with a byte-order mark gives what it gives
    // without it: chunks, positions and messages count from after the mark.
    static void byteOrderMark(long shell) {
        String script = "select * frm dual;\nselect 2 from dual;\n";
        long plain = ZK7J._createChunkList(shell, script);
        long marked = ZK7J._createChunkList(shell, "\ufeff" + script);
        long[] p = ZK7J._getChunks(plain);
        long[] m = ZK7J._getChunks(marked);
        expect("chunk count with a mark", m.length, p.length);
        for (int i = 0; i < Math.min(p.length, m.length); ++i) {
            expect("chunk " + i + " values with a mark", ZK7J._getChunkParameters(m[i]),
                   ZK7J._getChunkParameters(p[i]));
            long[] pe = ZK7J._getErrorMessages(p[i]);
            long[] me = ZK7J._getErrorMessages(m[i]);
            expect("chunk " + i + " error count with a mark", me.length, pe.length);
            for (int j = 0; j < Math.min(pe.length, me.length); ++j) {
                expect("message " + j + " values with a mark", ZK7J._getMessageData(me[j]),
                       ZK7J._getMessageData(pe[j]));
                expect("message " + j + " texts with a mark", Arrays.asList(ZK7J._getMessageTokens(me[j])),
                       Arrays.asList(ZK7J._getMessageTokens(pe[j])));
            }
        }
        expect("first chunk offset with a mark", ZK7J._getChunkParameters(m[0])[3], 0);
        expect("_equals with and without a mark", ZK7J._equals(shell, "\ufeff" + script, script), true);
        expect("_print with a mark", ZK7J._print("\ufeffselect a from t;"), ZK7J._print("select a from t;"));
        ZK7J._dispose(plain, 1);
        ZK7J._dispose(marked, 1);
    }

    static void equality(long shell) {
        Object[][] cases = {
            {"empty first", shell, "", "select 1 from dual;", false},
            {"empty second", shell, "select 1 from dual;", "", false},
            {"shell 0", 0L, "select 1 from dual;", "select 1 from dual;", false},
            {"null first", shell, null, "select 1 from dual;", false},
            {"null second", shell, "select 1 from dual;", null, false},
            {"white space only", shell, "  \n", "\t", true},
            {"different counts", shell, "select 1 from dual;", "select 1 from dual; commit;", false},
            {"different statement", shell, "select 1 from dual;", "select 2 from dual;", false},
        };
        for (Object[] c : cases)
            expect("_equals " + c[0], ZK7J._equals((Long) c[1], (String) c[2], (String) c[3]), c[4]);
    }

    static void print() {
        expect("_print of white space", ZK7J._print("  \n "), "");
        expect("_print of null", ZK7J._print(null), "");
        String xml = ZK7J._print("select a from t;\nselect b from u;");
        expect("_print gives XML", xml.startsWith("<"), true);
        expect("_print takes the first statement", xml.contains("t") && !xml.contains(">u<"), true);
    }

    private static final int NETWORK_NAMES = 12;

    // The parse info as an XML document; null, with the failure noted, when
    // it is not well-formed.
    private static Document xml(String what, String parseInfo) {
        try {
            return DocumentBuilderFactory.newInstance().newDocumentBuilder()
                    .parse(new ByteArrayInputStream(parseInfo.getBytes(StandardCharsets.UTF_8)));
        } catch (Exception e) {
            expect(what + " parses as XML", e.toString(), "no error");
            return null;
        }
    }

    // Whether a string holds an unpaired surrogate or U+FFFD: a character
    // that came through malformed.
    private static boolean damaged(String s) {
        for (int i = 0; i < s.length(); ++i) {
            char c = s.charAt(i);
            if (c == '\ufffd') return true;
            if (Character.isHighSurrogate(c)) {
                if (i + 1 >= s.length() || !Character.isLowSurrogate(s.charAt(i + 1))) return true;
                ++i;
            } else if (Character.isLowSurrogate(c)) {
                return true;
            }
        }
        return false;
    }

    // The bytes of a string's modified UTF-8, the form the natives hand on.
    private static int modifiedUtf8Length(String s) {
        int n = 0;
        for (int i = 0; i < s.length(); ++i) {
            char c = s.charAt(i);
            n += c != 0 && c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
        return n;
    }

    // Characters beyond ASCII reach Java whole: a network-names value of one
    // character, a banner comment, and long words whose limit falls on a
    // character; the parse info is well-formed XML holding them.
    static void charactersArriveWhole() {
        String dot = "\u25cf", smiley = "\ud83d\ude00";
        long names = ZK7J._createShell(NETWORK_NAMES);
        String[] scripts = {
            "a = (x " + dot + ")",
            "# " + dot + dot + " LISTENER " + dot + dot + "\nL = (ADDRESS = (HOST = " + dot + ")(PORT = 1))",
            "a = (x " + smiley + ")",
        };
        for (String script : scripts) {
            long list = ZK7J._createChunkList(names, script);
            boolean banner = false;
            for (long chunk : ZK7J._getChunks(list)) {
                String what = "network names " + script + ", chunk " + chunk;
                long[] errors = ZK7J._getErrorMessages(chunk);
                String info = ZK7J._getXmlParseInfo(chunk);
                expect(what + ": parse info ends with its element", info.trim().endsWith(">"), true);
                expect(what + ": parse info whole", damaged(info), false);
                Document doc = xml(what, info);
                if (doc != null && !script.startsWith("#")) {
                    NodeList tokens = doc.getElementsByTagName("TOKEN");
                    boolean whole = false;
                    for (int i = 0; i < tokens.getLength(); ++i) {
                        String v = tokens.item(i).getAttributes().getNamedItem("value") == null ? ""
                                : tokens.item(i).getAttributes().getNamedItem("value").getNodeValue();
                        whole |= v.equals(dot) || v.equals(smiley);
                    }
                    expect(what + ": one token holds the character", whole, true);
                }
                banner |= doc != null && info.contains(dot + dot + " LISTENER " + dot + dot);
                for (long m : errors)
                    for (String t : ZK7J._getMessageTokens(m)) expect(what + ": message text whole", damaged(t), false);
            }
            if (script.startsWith("#")) expect("network names: the banner arrives whole", banner, true);
            ZK7J._dispose(list, 1);
        }
        ZK7J._dispose(names, 0);
        // Oracle quotes 1001 bytes of a long word: the limit falls inside
        // the character after 998 to 1000 letters.
        long oracle = ZK7J._createShell(ORACLE);
        for (String ch : new String[] {"\u00e9", "\u4e2d", smiley}) {
            for (int letters = 997; letters <= 1000; ++letters) {
                String word = "a".repeat(letters) + ch + "b".repeat(20);
                String what = "Oracle, " + letters + " letters and " + ch;
                long list = ZK7J._createChunkList(oracle, "SELECT " + word + " FROM t;");
                long chunk = ZK7J._getFirstChunk(list);
                long[] errors = ZK7J._getErrorMessages(chunk);
                String message = null;
                for (long m : errors) {
                    String[] t = ZK7J._getMessageTokens(m);
                    for (String s : t) expect(what + ": message text whole", damaged(s), false);
                    if (t[2].contains("Token too long: '")) message = t[2];
                }
                expect(what + ": the message", message != null, true);
                if (message != null) {
                    String quote = message.substring(message.indexOf("Token too long: '") + 17);
                    expect(what + ": the quote ends with its closing quote", quote.endsWith("...'"), true);
                    quote = quote.substring(0, Math.max(0, quote.length() - 4));
                    expect(what + ": the quote starts the word", word.startsWith(quote), true);
                    // Whole characters up to the limit, as the engine gets them.
                    int bytes = modifiedUtf8Length(quote);
                    int after = quote.length() + Character.charCount(word.codePointAt(quote.length()));
                    int next = modifiedUtf8Length(word.substring(0, after));
                    expect(what + ": the quote's bytes", bytes <= 1001 && next > 1001, true);
                }
                String info = ZK7J._getXmlParseInfo(chunk);
                expect(what + ": parse info whole", damaged(info), false);
                xml(what, info);
                ZK7J._dispose(list, 1);
            }
        }
        ZK7J._dispose(oracle, 0);
    }

    static void nullStrings(long shell) {
        expect("_createChunkList with null text", ZK7J._createChunkList(shell, null), 0L);
    }

    interface NativeCall {
        Object run();
    }

    // With the Java heap full, a native that cannot make its string or array
    // returns and the virtual machine's OutOfMemoryError reaches the caller.
    static void vmCannotAllocate(long shell) {
        long list = ZK7J._createChunkList(shell, "select * frm dual;\nselect 2 from dual;");
        long[] chunks = ZK7J._getChunks(list);
        long message = ZK7J._getErrorMessages(chunks[0])[0];
        Object[][] calls = {
            {"_getXmlParseInfo", (NativeCall) () -> ZK7J._getXmlParseInfo(chunks[1])},
            {"_print", (NativeCall) () -> ZK7J._print("select 1 from dual")},
            {"_getChunks", (NativeCall) () -> ZK7J._getChunks(list)},
            {"_getChunkParameters", (NativeCall) () -> ZK7J._getChunkParameters(chunks[0])},
            {"_getMessageData", (NativeCall) () -> ZK7J._getMessageData(message)},
            {"_getMessageTokens", (NativeCall) () -> ZK7J._getMessageTokens(message)},
        };
        // Each call once with room, so that nothing but the natives needs the
        // heap while it is full; outcomes are kept without allocating.
        for (Object[] c : calls) expect(c[0] + " with room", ((NativeCall) c[1]).run() != null, true);
        final int returned = 1, threw = 2;
        int[] outcome = new int[calls.length];
        java.util.ArrayList<Object> hog = new java.util.ArrayList<>(1 << 16);
        try {
            for (int size = 1 << 20; size > 0;) {
                try {
                    hog.add(new long[size]);
                } catch (OutOfMemoryError e) {
                    size /= 2;
                }
            }
            for (int i = 0; i < calls.length; ++i) {
                try {
                    ((NativeCall) calls[i][1]).run();
                    outcome[i] = returned;
                } catch (OutOfMemoryError e) {
                    outcome[i] = threw;
                }
            }
        } finally {
            hog.clear();
            hog = null;
        }
        for (int i = 0; i < calls.length; ++i)
            expect(calls[i][0] + " with the heap full throws", outcome[i], threw);
        ZK7J._dispose(list, 1);
    }

    public static void main(String[] args) {
        long shell = ZK7J._createShell(ORACLE);
        expect("shell made", ZK7J._isNull(shell, 0), false);
        nullHandles();
        isNullByKind();
        chunkWalk(shell);
        utf8Text(shell);
        messages(shell);
        byteOrderMark(shell);
        equality(shell);
        print();
        charactersArriveWhole();
        nullStrings(shell);
        vmCannotAllocate(shell);
        ZK7J._dispose(shell, 0);
        System.out.println(failed ? "ZK7J binding: FAILED" : "ZK7J binding: all expectations met");
        System.exit(failed ? 1 : 0);
    }
}
