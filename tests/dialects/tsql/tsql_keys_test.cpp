// The T-SQL key and certificate grammar: CREATE and ALTER CERTIFICATE, the
// asymmetric and symmetric key statements, signatures, credentials,
// cryptographic providers, the database encryption key, the service master
// key and master key statements and the certificate and key backups, with
// their duplicate-option checks and the SQL Azure restriction.
#include <gtest/gtest.h>

#include <string>

#include "tsql_fixture.h"

namespace zk7test {
namespace {
using namespace ZK7NS;

using TSqlKeys = TSqlFixture;
using AzureKeys = AzureFixture;

TEST_F(TSqlKeys, CertificateStatements) {
  // A note has four fields divided by slashes, the last being its text: /9.0.0//CREATE CERTIFICATE
  // fills the second with 9.0.0 and leaves the first and third empty. DUMP CERTIFICATE and BACKUP
  // CERTIFICATE share the node BackupCertificate and the note BACKUP CERTIFICATE; only the word
  // kept in the tree tells them apart. The file of a private key is a FilePath node, while the
  // file of the certificate itself stays as bare tokens with a literal or QName(@f).
  RunCases(*this, {
      {"CREATE CERTIFICATE cert1 FROM ASSEMBLY asm1",
       "CreateCertificate(CREATE CERTIFICATE QName(cert1) Todo(FROM ASSEMBLY QName(asm1)))",
       "/9.0.0//CREATE CERTIFICATE", ""},
      {"CREATE CERTIFICATE c AUTHORIZATION o ENCRYPTION BY PASSWORD = 'p' WITH START_DATE = '2020', "
           "EXPIRY_DATE = '2030' ACTIVE FOR BEGIN_DIALOG = ON",
       "CreateCertificate(CREATE CERTIFICATE QName(c) AuthorizationOwner(AUTHORIZATION QName(o)) "
           "Todo(Password(ENCRYPTION BY PASSWORD = 'p') WITH START_DATE = '2020' , EXPIRY_DATE = '2030') "
           "ActiveForBeginDialog(ACTIVE FOR BEGIN_DIALOG = ON))",
       "/9.0.0//CREATE CERTIFICATE", ""},
      {"CREATE CERTIFICATE c FROM EXECUTABLE FILE = 'f' WITH PRIVATE KEY (FILE = 'k', DECRYPTION BY PASSWORD = "
           "'d', ENCRYPTION BY PASSWORD = 'e')",
       "CreateCertificate(CREATE CERTIFICATE QName(c) Todo(FROM EXECUTABLE FILE = 'f' WithPrivateKey(WITH PRIVATE "
           "KEY ( FilePath(FILE = 'k') , Password(DECRYPTION BY PASSWORD = 'd') , Password(ENCRYPTION BY PASSWORD = "
           "'e') ))))",
       "/9.0.0//CREATE CERTIFICATE", ""},
      {"ALTER CERTIFICATE c REMOVE PRIVATE KEY",
       "AlterCertificate(ALTER CERTIFICATE QName(c) RemovePrivateKey(REMOVE PRIVATE KEY))", "/9.0.0//ALTER CERTIFICATE",
       ""},
      {"ALTER CERTIFICATE c WITH ACTIVE FOR BEGIN_DIALOG = OFF",
       "AlterCertificate(ALTER CERTIFICATE QName(c) WithActiveForBeginDialog(WITH ACTIVE FOR BEGIN_DIALOG = OFF))",
       "/9.0.0//ALTER CERTIFICATE", ""},
      {"DUMP CERTIFICATE c TO FILE = 'f'", "BackupCertificate(DUMP CERTIFICATE QName(c) TO FILE = 'f')",
       "/9.0.0//BACKUP CERTIFICATE", ""},
      {"BACKUP CERTIFICATE c TO FILE = @f WITH PRIVATE KEY (FILE = 'k', ENCRYPTION BY PASSWORD = 'e')",
       "BackupCertificate(BACKUP CERTIFICATE QName(c) TO FILE = QName(@f) WithPrivateKey(WITH PRIVATE KEY ( "
           "FilePath(FILE = 'k') , Password(ENCRYPTION BY PASSWORD = 'e') )))",
       "/9.0.0//BACKUP CERTIFICATE", ""},
  });
}

// An option that may be given once, given twice: the tree keeps both and the
// duplicate is reported; different options in one list report nothing.
TEST_F(TSqlKeys, RepeatedOptions) {
  const std::string dup = "1:duplicate or conflicting clause, which is (already) specified on line 1, col ";
  // Duplicates are caught among the WITH options as well as inside PRIVATE KEY ( ... ), where the
  // message points back to offset 55, just after the parenthesis. Asymmetric key options may
  // follow each other with a comma or with a blank alone, and the repeated ALGORITHM is found
  // without the comma. The last row has two different options and so an empty message;
  // PROVIDER_KEY_NAME only adds a note of its own.
  RunCases(*this, {
      {"CREATE CERTIFICATE cert1 WITH SUBJECT = 's', SUBJECT = 't'",
       "CreateCertificate(CREATE CERTIFICATE QName(cert1) Todo(WITH SUBJECT = 's' , SUBJECT = 't'))",
       "/9.0.0//CREATE CERTIFICATE", dup + "31, offset 30"},
      {"CREATE CERTIFICATE c FROM FILE = 'f' WITH PRIVATE KEY (FILE = 'k', FILE = 'l')",
       "CreateCertificate(CREATE CERTIFICATE QName(c) Todo(FROM FILE = 'f' WithPrivateKey(WITH PRIVATE KEY ( "
           "FilePath(FILE = 'k') , FilePath(FILE = 'l') ))))",
       "/9.0.0//CREATE CERTIFICATE", dup + "56, offset 55"},
      {"CREATE ASYMMETRIC KEY k WITH ALGORITHM = RSA_512 ALGORITHM = RSA_1024",
       "CreateAsymmetricKey(CREATE ASYMMETRIC KEY QName(k) WITH ALGORITHM = RSA_512 ALGORITHM = RSA_1024)",
       "/9.0.0//CREATE ASYMMETRIC KEY", dup + "30, offset 29"},
      {"CREATE ASYMMETRIC KEY k WITH ALGORITHM = RSA_512, PROVIDER_KEY_NAME = 'n'",
       "CreateAsymmetricKey(CREATE ASYMMETRIC KEY QName(k) WITH ALGORITHM = RSA_512 , PROVIDER_KEY_NAME = 'n')",
       "/9.0.0//CREATE ASYMMETRIC KEY|/10.0.0//PROVIDER_KEY_NAME", ""},
  });
}

// The statement's own note comes first and the notes for its parts follow after a '|', so the
// order is checked along with the texts. The ATTESTED forms carry a second note with 0 in the
// second field and 10.0.0 in the third, a field the other notes of this test leave empty.
TEST_F(TSqlKeys, AsymmetricKeys) {
  // ATTESTED BY may be followed by an equals sign or not. With the sign the tree is still built
  // and keeps the '=', but a message is added, so the first two rows differ in tree and messages
  // while their notes are the same. The passwords of ALTER sit inside WithPrivateKey; the one of
  // CREATE is a direct child of the statement.
  RunCases(*this, {
      {"ALTER ASYMMETRIC KEY key1 ATTESTED BY 'x'",
       "AlterAsymmetricKey(ALTER ASYMMETRIC KEY QName(key1) AttestedOption(ATTESTED BY 'x'))",
       "/9.0.0//ALTER ASYMMETRIC KEY|/0/10.0.0/Removed from the BOL", ""},
      {"ALTER ASYMMETRIC KEY key1 ATTESTED BY = 'x'",
       "AlterAsymmetricKey(ALTER ASYMMETRIC KEY QName(key1) AttestedOption(ATTESTED BY = 'x'))",
       "/9.0.0//ALTER ASYMMETRIC KEY|/0/10.0.0/Removed from the BOL",
       "2:'=' was documented but does not work on a real server"},
      {"ALTER ASYMMETRIC KEY key1 REMOVE ATTESTED OPTION",
       "AlterAsymmetricKey(ALTER ASYMMETRIC KEY QName(key1) RemoveAttestedOption(REMOVE ATTESTED OPTION))",
       "/9.0.0//ALTER ASYMMETRIC KEY|/0/10.0.0/Removed from the BOL", ""},
      {"ALTER ASYMMETRIC KEY k WITH PRIVATE KEY (DECRYPTION BY PASSWORD = 'a', ENCRYPTION BY PASSWORD = 'b')",
       "AlterAsymmetricKey(ALTER ASYMMETRIC KEY QName(k) WithPrivateKey(WITH PRIVATE KEY ( Password(DECRYPTION BY "
           "PASSWORD = 'a') , Password(ENCRYPTION BY PASSWORD = 'b') )))",
       "/9.0.0//ALTER ASYMMETRIC KEY", ""},
      {"CREATE ASYMMETRIC KEY k AUTHORIZATION o FROM EXECUTABLE FILE = 'f' ENCRYPTION BY PASSWORD = 'p'",
       "CreateAsymmetricKey(CREATE ASYMMETRIC KEY QName(k) AuthorizationOwner(AUTHORIZATION QName(o)) FROM "
           "EXECUTABLE FILE = 'f' Password(ENCRYPTION BY PASSWORD = 'p'))",
       "/9.0.0//CREATE ASYMMETRIC KEY", ""},
      {"CREATE ASYMMETRIC KEY k FROM PROVIDER p WITH CREATION_DISPOSITION = CREATE_NEW",
       "CreateAsymmetricKey(CREATE ASYMMETRIC KEY QName(k) FROM PROVIDER QName(p) WITH CREATION_DISPOSITION = "
           "CREATE_NEW)",
       "/9.0.0//CREATE ASYMMETRIC KEY|/10.0.0//PROVIDER|/10.0.0//CREATION_DISPOSITION", ""},
  });
}

// The note texts are compared letter by letter: ADD [COUNTER] SIGNATURE has no blanks inside its
// brackets, DROP [ COUNTER ] SIGNATURE has them. The ADD text is the same whether COUNTER was
// written or not. The provider and database encryption key statements carry 10.0.0, the others
// here 9.0.0.
TEST_F(TSqlKeys, SignaturesCredentialsProviders) {
  // The BY part is a CryptoList with one CryptoListItem for each certificate or key, and an option
  // after WITH belongs to the item before it: in the first row CryptoPassword sits in the item of
  // certificate c, and the item of key k has none. A password stays a bare literal there, while a
  // signature is an expression, so @sig appears as Expr(QName(@sig)). The class prefix OBJECT ::
  // is part of the QName.
  RunCases(*this, {
      {"ADD COUNTER SIGNATURE TO OBJECT::dbo.p BY CERTIFICATE c WITH PASSWORD = 'p', ASYMMETRIC KEY k",
       "AddSignature(ADD COUNTER SIGNATURE TO QName(OBJECT :: dbo . p) BY CryptoList(CryptoListItem(CERTIFICATE "
           "QName(c) CryptoPassword(WITH PASSWORD = 'p')) , CryptoListItem(ASYMMETRIC KEY QName(k))))",
       "/9.0.0//ADD [COUNTER] SIGNATURE", ""},
      {"ADD SIGNATURE TO dbo.p BY CERTIFICATE c WITH SIGNATURE = @sig",
       "AddSignature(ADD SIGNATURE TO QName(dbo . p) BY CryptoList(CryptoListItem(CERTIFICATE QName(c) "
           "CryptoSignature(WITH SIGNATURE = Expr(QName(@sig))))))",
       "/9.0.0//ADD [COUNTER] SIGNATURE", ""},
      {"DROP SIGNATURE FROM dbo.p BY CERTIFICATE c",
       "DropSignature(DROP SIGNATURE FROM QName(dbo . p) BY CryptoList(CryptoListItem(CERTIFICATE QName(c))))",
       "/9.0.0//DROP [ COUNTER ] SIGNATURE", ""},
      {"ALTER CREDENTIAL cr WITH IDENTITY = 'i'",
       "AlterCredential(ALTER CREDENTIAL QName(cr) WITH CredentialIdentity(IDENTITY = 'i'))", "/9.0.0//ALTER CREDENTIAL",
       ""},
      {"ALTER CREDENTIAL cr WITH IDENTITY = 'i', SECRET = 's'",
       "AlterCredential(ALTER CREDENTIAL QName(cr) WITH CredentialIdentity(IDENTITY = 'i') , CredentialSecret(SECRET "
           "= 's'))",
       "/9.0.0//ALTER CREDENTIAL", ""},
      {"ALTER CRYPTOGRAPHIC PROVIDER p FROM FILE = 'f' DISABLE",
       "AlterCryptographicProvider(ALTER CRYPTOGRAPHIC PROVIDER QName(p) FROM FILE = 'f' DISABLE)",
       "/10.0.0//ALTER CRYPTOGRAPHIC PROVIDER", ""},
      {"ALTER DATABASE ENCRYPTION KEY REGENERATE WITH ALGORITHM = AES_256",
       "AlterDatabaseEncryptionKey(ALTER DATABASE ENCRYPTION KEY REGENERATE WITH ALGORITHM = AES_256)",
       "/10.0.0//ALTER DATABASE ENCRYPTION KEY", ""},
      {"ALTER DATABASE ENCRYPTION KEY ENCRYPTION BY SERVER CERTIFICATE c",
       "AlterDatabaseEncryptionKey(ALTER DATABASE ENCRYPTION KEY ENCRYPTION BY SERVER CERTIFICATE QName(c))",
       "/10.0.0//ALTER DATABASE ENCRYPTION KEY", ""},
  });
}

// The password of a decryptor or encryptor is the shared PASSWORD option,
// whose value is an expression while its own rule is a stand-in.
TEST_F(TSqlKeys, MasterAndSymmetricKeys) {
  // Passwords come in three shapes here: a bare literal for the service master key and OPEN MASTER
  // KEY, Expr('p') in the symmetric key statements, and a Password node in the two backups. CLOSE
  // ALL SYMMETRIC KEYS builds the same node as CLOSE SYMMETRIC KEY k but has its own note. The
  // provider note reads FROM PROVIDER for a symmetric key and PROVIDER for an asymmetric one.
  RunCases(*this, {
      {"ALTER SERVICE MASTER KEY FORCE REGENERATE", "AlterServiceMasterKey(ALTER SERVICE MASTER KEY FORCE REGENERATE)",
       "/9.0.0//ALTER SERVICE MASTER KEY", ""},
      {"ALTER SERVICE MASTER KEY WITH OLD_ACCOUNT = 'a', OLD_PASSWORD = 'b'",
       "AlterServiceMasterKey(ALTER SERVICE MASTER KEY WITH OLD_ACCOUNT = 'a' , OLD_PASSWORD = 'b')",
       "/9.0.0//ALTER SERVICE MASTER KEY", ""},
      {"OPEN MASTER KEY DECRYPTION BY PASSWORD = 'p'",
       "OpenMasterKeyDecryption(OPEN MASTER KEY DECRYPTION BY PASSWORD = 'p')", "/9.0.0//OPEN MASTER KEY", ""},
      {"CLOSE MASTER KEY", "CloseMasterKey(CLOSE MASTER KEY)", "/9.0.0//CLOSE MASTER KEY", ""},
      {"OPEN SYMMETRIC KEY k DECRYPTION BY CERTIFICATE c WITH PASSWORD = 'p'",
       "OpenSymmetricKey(OPEN SYMMETRIC KEY QName(k) DECRYPTION BY CERTIFICATE QName(c) WITH PASSWORD = Expr('p'))",
       "/9.0.0//OPEN SYMMETRIC KEY", ""},
      {"OPEN SYMMETRIC KEY k DECRYPTION BY SYMMETRIC KEY k2",
       "OpenSymmetricKey(OPEN SYMMETRIC KEY QName(k) DECRYPTION BY SYMMETRIC KEY QName(k2))",
       "/9.0.0//OPEN SYMMETRIC KEY", ""},
      {"CLOSE SYMMETRIC KEY k", "CloseSymmetricKey(CLOSE SYMMETRIC KEY QName(k))", "/9.0.0//CLOSE SYMMETRIC KEY", ""},
      {"CLOSE ALL SYMMETRIC KEYS", "CloseSymmetricKey(CLOSE ALL SYMMETRIC KEYS)", "/9.0.0//CLOSE ALL SYMMETRIC KEYS", ""},
      {"CREATE SYMMETRIC KEY k WITH ALGORITHM = AES_256, PROVIDER_KEY_NAME = 'p' ENCRYPTION BY PASSWORD = 'x'",
       "CreateSymmetricKey(CREATE SYMMETRIC KEY QName(k) WITH ALGORITHM = AES_256 , PROVIDER_KEY_NAME = 'p' "
           "ENCRYPTION BY PASSWORD = Expr('x'))",
       "/9.0.0//CREATE SYMMETRIC KEY|/10.0.0//PROVIDER_KEY_NAME", ""},
      {"CREATE SYMMETRIC KEY k AUTHORIZATION o FROM PROVIDER pr WITH CREATION_DISPOSITION = OPEN_EXISTING "
           "ENCRYPTION BY CERTIFICATE c, ASYMMETRIC KEY a",
       "CreateSymmetricKey(CREATE SYMMETRIC KEY QName(k) AuthorizationOwner(AUTHORIZATION QName(o)) FROM PROVIDER "
           "QName(pr) WITH CREATION_DISPOSITION = OPEN_EXISTING ENCRYPTION BY CERTIFICATE QName(c) , ASYMMETRIC KEY "
           "QName(a))",
       "/9.0.0//CREATE SYMMETRIC KEY|/10.0.0//FROM PROVIDER|/10.0.0//CREATION_DISPOSITION", ""},
      {"ALTER SYMMETRIC KEY k ADD ENCRYPTION BY PASSWORD = 'p'",
       "AlterSymmetricKey(ALTER SYMMETRIC KEY QName(k) ADD ENCRYPTION BY PASSWORD = Expr('p'))",
       "/9.0.0//ALTER SYMMETRIC KEY", ""},
      {"BACKUP MASTER KEY TO FILE = 'f' ENCRYPTION BY PASSWORD = 'p'",
       "BackupMasterKey(BACKUP MASTER KEY TO FILE = 'f' Password(ENCRYPTION BY PASSWORD = 'p'))",
       "/9.0.0//BACKUP MASTER KEY", ""},
      {"BACKUP SERVICE MASTER KEY TO FILE = 'f' ENCRYPTION BY PASSWORD = 'p'",
       "BackupServiceMasterKey(BACKUP SERVICE MASTER KEY TO FILE = 'f' Password(ENCRYPTION BY PASSWORD = 'p'))",
       "/9.0.0//BACKUP SERVICE MASTER KEY", ""},
      // The cursor statements keep their own forms beside the key statements.
      {"OPEN c", "OpenStmt(OPEN QName(c))", "", ""},
      {"CLOSE c", "CloseStmt(CLOSE QName(c))", "", ""},
  });
}

// Every key statement is outside the SQL Azure subset.
TEST_F(AzureKeys, Restricted) {
  // The expected text is the same for these statements, so a new one needs only a string here.
  // Several of them, such as CLOSE ALL SYMMETRIC KEYS, also stand in the tests above with an empty
  // message, so the report has to come from the Azure fixture and not from the statement alone.
  const char* inputs[] = {
      "CREATE CERTIFICATE c FROM ASSEMBLY a",
      "ALTER CERTIFICATE c REMOVE PRIVATE KEY",
      "ADD SIGNATURE TO p BY CERTIFICATE c",
      "ALTER CREDENTIAL cr WITH IDENTITY = 'i'",
      "ALTER CRYPTOGRAPHIC PROVIDER p ENABLE",
      "ALTER SERVICE MASTER KEY REGENERATE",
      "OPEN MASTER KEY DECRYPTION BY PASSWORD = 'p'",
      "CLOSE ALL SYMMETRIC KEYS",
      "CREATE ASYMMETRIC KEY k WITH ALGORITHM = RSA_2048",
      "BACKUP MASTER KEY TO FILE = 'f' ENCRYPTION BY PASSWORD = 'p'",
  };
  // The fixture is used again in each pass, so the check relies on Parse() starting with no
  // messages left from the statement before.
  for (const char* in : inputs) {
    // The result of Parse() is not looked at, and neither the tree nor the notes are compared;
    // only the messages count here.
    Parse(in);
    // The comparison covers the full message string: a second message, or a syntax error in place
    // of the restriction, fails the test. The input is appended to name the statement that failed.
    EXPECT_EQ(Messages(), "1:Restricted by SQL Azure compatibility subset of TSQL") << in;
  }
}

}  // namespace
}  // namespace zk7test
