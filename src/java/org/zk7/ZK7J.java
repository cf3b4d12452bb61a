// ZK7J: the Java entry to the ZK7 SQL parsing engine. Handles of shells,
// chunk lists, chunks and messages travel as longs; 0 is the null handle
// and -1 the answer to a null handle where one is needed. Shells and chunk
// lists are freed with _dispose (kind 0 a shell, 1 a chunk list).
package org.zk7;

public final class ZK7J {
    static {
        System.loadLibrary("ZK7Jnative");
    }

    private ZK7J() {}

    /** Parse info (XML) of the first statement of an Oracle script; "" without one. */
    public static native String _print(String text);
    /** A new shell for a language id (10 Oracle, ...). */
    public static native long _createShell(int language);
    /** A chunk list cutting the text with the shell's settings; -1 for shell 0. */
    public static native long _createChunkList(long shell, String text);
    public static native long _getFirstChunk(long chunkList);
    public static native long _getNextChunk(long chunk);
    /** Every chunk of the list, cutting the whole script. */
    public static native long[] _getChunks(long chunkList);
    /** True for handle 0 of kind 0 to 3. */
    public static native boolean _isNull(long handle, int kind);
    public static native String _getXmlParseInfo(long chunk);
    public static native void _dispose(long handle, int kind);
    public static native void _deleteChunk(long chunk);
    public static native int _getChunkSize(long chunk);
    /** Chunk type, start line, start column, start offset, size. */
    public static native int[] _getChunkParameters(long chunk);
    /** The chunk's messages as they stand. */
    public static native long[] _getMessages(long chunk);
    /** The chunk parsed, then all its messages. */
    public static native long[] _getErrorMessages(long chunk);
    /** Type, severity, line, column, offset, ending line, ending column, ending offset. */
    public static native long[] _getMessageData(long message);
    /** The token the message points at, the expected tokens, the message text. */
    public static native String[] _getMessageTokens(long message);
    /** Both scripts cut into the same number of statements that compare equal pair by pair. */
    public static native boolean _equals(long shell, String first, String second);
}
