-- Legacy reporting schema (MyISAM era), still loaded by the nightly rebuild.

SET NAMES utf8 COLLATE utf8_general_ci;
SET CHARACTER SET utf8;
SET GLOBAL max_allowed_packet = 67108864;
SET @@session.group_concat_max_len = 65536;
SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED;

DROP TABLE IF EXISTS `hits_2020`, `hits_2021`, `hits_all`;

CREATE TABLE `hits_2020` (
  `id` int(10) unsigned zerofill NOT NULL auto_increment,
  `page_id` mediumint(8) unsigned NOT NULL default '0',
  `visitor` binary(16) NOT NULL,
  `flags` bit(8) NOT NULL default b'00000000',
  `ref` varbinary(255) default NULL,
  `yr` year(4) NOT NULL default '2020',
  `hit_time` timestamp NOT NULL default '0000-00-00 00:00:00',
  `ratio` float(7,4) unsigned default NULL,
  `amount` double(16,4) NOT NULL default '0.0000',
  `loc` point NOT NULL,
  PRIMARY KEY  (`id`),
  KEY `page_time` (`page_id`,`hit_time`),
  SPATIAL KEY `loc` (`loc`)
) ENGINE=MyISAM AUTO_INCREMENT=1 DEFAULT CHARSET=latin1 PACK_KEYS=1 CHECKSUM=1 DELAY_KEY_WRITE=1 MAX_ROWS=100000000 AVG_ROW_LENGTH=120 ROW_FORMAT=FIXED COMMENT='hits of 2020';

CREATE TABLE `hits_2021` LIKE `hits_2020`;

CREATE TABLE `hits_all` (
  `id` int(10) unsigned zerofill NOT NULL auto_increment,
  `page_id` mediumint(8) unsigned NOT NULL default '0',
  KEY `id` (`id`)
) ENGINE=MRG_MyISAM DEFAULT CHARSET=latin1 INSERT_METHOD=LAST UNION=(`hits_2020`,`hits_2021`);

CREATE TABLE session_store (
  sid CHAR(40) NOT NULL PRIMARY KEY,
  data MEDIUMTEXT,
  expires INT UNSIGNED NOT NULL,
  INDEX USING HASH (expires)
) ENGINE=MEMORY
  PARTITION BY KEY (sid) PARTITIONS 8;

CREATE TABLE visits (
  id BIGINT NOT NULL,
  visited DATE NOT NULL,
  country CHAR(2) NOT NULL DEFAULT '--'
) ENGINE=InnoDB
  PARTITION BY RANGE (YEAR(visited))
  SUBPARTITION BY LINEAR HASH (TO_DAYS(visited)) SUBPARTITIONS 4 (
    PARTITION p0 VALUES LESS THAN (2020) DATA DIRECTORY = '/data/p0' INDEX DIRECTORY = '/idx/p0',
    PARTITION p1 VALUES LESS THAN (2021) COMMENT = 'last year',
    PARTITION p2 VALUES LESS THAN MAXVALUE
  );

CREATE TABLE country_region (
  country CHAR(2) NOT NULL,
  region TINYINT NOT NULL
) PARTITION BY LIST (region) (
  PARTITION r_emea VALUES IN (1, 2, 3),
  PARTITION r_amer VALUES IN (4, 5),
  PARTITION r_apac VALUES IN (6)
);

ALTER TABLE `hits_2020` DISABLE KEYS;
ALTER TABLE `hits_2020` ENABLE KEYS;
ALTER TABLE session_store ENGINE = InnoDB, CONVERT TO CHARACTER SET utf8 COLLATE utf8_unicode_ci;
ALTER TABLE visits ADD CONSTRAINT fk_visits_country FOREIGN KEY (country) REFERENCES country_region (country) ON DELETE RESTRICT;
ALTER TABLE visits DROP PRIMARY KEY, ADD PRIMARY KEY (id, visited);
ALTER TABLE visits ORDER BY visited;
ALTER TABLE country_region RENAME TO country_regions;
ALTER TABLE visits ADD PARTITION (PARTITION p3 VALUES LESS THAN (2023));
ALTER TABLE visits COALESCE PARTITION 2;
ALTER IGNORE TABLE hits_2021 ADD UNIQUE KEY uq_visitor (visitor, hit_time);

CREATE OR REPLACE VIEW v_hits_per_page (page_id, hits, first_hit) AS
  SELECT page_id, COUNT(*), MIN(hit_time) FROM hits_all GROUP BY page_id;

LOCK TABLES hits_2020 READ LOCAL, hits_2021 LOW_PRIORITY WRITE, country_regions AS cr READ;
INSERT DELAYED INTO hits_2021 (page_id, visitor, loc) VALUES (1, UNHEX(REPLACE(UUID(), '-', '')), GeomFromText('POINT(1 1)'));
INSERT LOW_PRIORITY INTO hits_2021 (page_id, visitor, loc) SELECT page_id, visitor, loc FROM hits_2020 WHERE yr = 2020;
UNLOCK TABLES;

START TRANSACTION WITH CONSISTENT SNAPSHOT;
SAVEPOINT before_cleanup;
DELETE QUICK IGNORE FROM visits WHERE visited < '2015-01-01';
ROLLBACK TO SAVEPOINT before_cleanup;
RELEASE SAVEPOINT before_cleanup;
COMMIT;

HANDLER hits_2020 OPEN AS h;
HANDLER h READ page_time FIRST WHERE page_id > 10 LIMIT 5;
HANDLER h CLOSE;

XA START 'batch-1';
UPDATE visits SET country = 'DE' WHERE country = 'XX';
XA END 'batch-1';
XA PREPARE 'batch-1';
XA COMMIT 'batch-1';

SELECT HIGH_PRIORITY SQL_NO_CACHE page_id, COUNT(*) AS c
  FROM hits_2020 IGNORE INDEX (page_time)
 WHERE MATCH (ref) AGAINST ('+shop -test' IN BOOLEAN MODE)
    OR ref SOUNDS LIKE 'shop'
 GROUP BY page_id DESC
 PROCEDURE ANALYSE();

SELECT page_id, hit_time INTO @p, @t FROM hits_2020 ORDER BY hit_time DESC LIMIT 1;
SELECT DATE_ADD(@t, INTERVAL '1:30' HOUR_MINUTE), @t + INTERVAL 1 WEEK, TIMESTAMPDIFF(DAY, @t, NOW());
SELECT * FROM hits_2020 h NATURAL LEFT JOIN hits_2021;
SELECT a.* FROM hits_2020 a STRAIGHT_JOIN hits_2021 b ON a.id = b.id;
SELECT BINARY 'abc' = 'ABC', 'a' <=> NULL, 5 BETWEEN 1 AND 10, 3 & 1 | 4 ^ 2 << 1, ~0 >> 60;
SELECT IF(COUNT(*) > 0, 'yes', 'no'), COALESCE(NULL, 1), INTERVAL(5, 1, 10), ELT(2, 'a', 'b') FROM dual;

INSTALL PLUGIN archive SONAME 'ha_archive.so';
CREATE FUNCTION metaphon RETURNS STRING SONAME 'udf_example.so';
KILL QUERY 1234;
CACHE INDEX hits_2020 IN hot_cache;
LOAD INDEX INTO CACHE hits_2020;
RESET QUERY CACHE;
PURGE BINARY LOGS BEFORE '2021-01-01 00:00:00';
SHOW SLAVE STATUS;
SHOW ENGINE INNODB STATUS;
SHOW GRANTS FOR 'report'@'%';
SHOW PROCEDURE STATUS WHERE Db = 'crm';
CHECKSUM TABLE hits_2020 EXTENDED;
REPAIR TABLE hits_2020 QUICK;
DESCRIBE hits_2020;
USE crm
source /tmp/extra.sql
